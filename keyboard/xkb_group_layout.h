#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "keyboard/guessed_layout.h"

// The layout on X11: every key event carries the XKB group it was typed in, and the server's
// layout list names the group ("us", "us(dvorak)": the layout file that stands for it; a name
// without a file is told as unpictured). The list is read when first needed and again after
// NamesChanged(); events without a group (synthesised ones) fall back to the guess from the key and
// its character. The server also says the group between keys (at start and at every switch):
// GroupIs().
class XkbGroupLayout : public IKeyboardLayout {
  public:
    using NamesReader = std::function<std::vector<std::string>()>;
    explicit XkbGroupLayout(NamesReader readNames) : readNames_(std::move(readNames)) {}

    Layout Active() const override { return active_; }
    std::string Unpictured() const override { return unpictured_; }
    void Observe(const KeyPressFacts& key) override;
    bool CapsLockOn() const override { return capsLock_; }
    // The server's keymap or layout list may have changed: read the names again when needed.
    void NamesChanged() { names_.reset(); }
    // The group active now, told without a key: the layout follows it where the list names it.
    void GroupIs(unsigned group);

    // The layout file of the group's name; nothing where none stands for it.
    static std::optional<Layout> FromGroup(const std::vector<std::string>& names, unsigned group);

  private:
    const std::vector<std::string>& Names();

    NamesReader readNames_;
    std::optional<std::vector<std::string>> names_;
    GuessedLayout guess_;
    Layout active_{};
    std::string unpictured_;
    bool capsLock_ = false;
};
