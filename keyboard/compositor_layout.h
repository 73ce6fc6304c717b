#pragma once

#include <optional>
#include <string>
#include <vector>

#include "keyboard/guessed_layout.h"

// The layout on Wayland: the compositor sends its keymap, whose layouts libxkbcommon names
// ("English (US)", "Russian"), and the active one (the group) on focus and at every switch.
// A layout is the one whose file gives that description; another named one is unpictured. Where the
// keymap names no layout, the desktop may (KDE's layout service, by its short names "us",
// "ru"); where neither has said anything (a compositor that sends nothing, a seat we could not
// bind), the layout is guessed from the keys.
class CompositorLayout : public IKeyboardLayout {
  public:
    Layout Active() const override;
    std::string Unpictured() const override;
    void Observe(const KeyPressFacts& key) override;
    bool CapsLockOn() const override { return capsLock_; }

    // A keymap came (at start, or another one later): the names of its layouts in group order.
    void KeymapIs(std::vector<std::string> names) { names_ = std::move(names); }
    void GroupIs(unsigned group) { group_ = group; }
    // The desktop's layouts (short names, "us", "ru") and the index of the active one.
    void DesktopSays(std::vector<std::string> shortNames, unsigned active) {
        desktopNames_ = std::move(shortNames);
        desktopActive_ = active;
    }

    // The layout that the group names, or nothing where the names say nothing (none, or an
    // empty one for that group) or name a layout without a file.
    static std::optional<Layout> FromNames(const std::vector<std::string>& names, unsigned group);

  private:
    std::vector<std::string> names_;
    std::optional<unsigned> group_;
    std::vector<std::string> desktopNames_;
    unsigned desktopActive_ = 0;
    GuessedLayout guess_;
    bool capsLock_ = false;
};
