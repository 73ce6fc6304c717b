#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/platform.h"

// The active layout as the latest key event shows it. On X11 the event carries the XKB group
// it was typed in (bits 13-14 of its native modifiers), named through the server's layout
// list: "us" is English (US), anything else counts as Russian. Elsewhere the layout is
// inferred from the physical key and the character it produced.
class QtKeyboardLayout : public IKeyboardLayout {
  public:
    QtKeyboardLayout();
    Layout Active() const override { return active_; }

    // Takes note of a key press before the logic sees it.
    void Observe(const QKeyEvent& event, std::uint16_t virtualKey, unsigned char typed);
    // The keymap changed: the layout names are read again at the next key.
    void KeymapChanged() { names_.reset(); }

    // The rule applied to an X11 group, for tests.
    static Layout FromXkb(const std::vector<std::string>& names, unsigned group);

  private:
    const std::vector<std::string>& Names();

    Layout active_ = Layout::kRussian;
    std::optional<std::vector<std::string>> names_;
    bool x11_;
};
