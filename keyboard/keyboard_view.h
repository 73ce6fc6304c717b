#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "keyboard/char_map.h"
#include "keyboard/key_panels.h"

// What the keyboard's logic needs of the screen and of the system's keyboard.

// Colours are 0x00BBGGRR, or one of the system colours below.
using TColor = std::uint32_t;
inline constexpr TColor clBtnFace = 0x8000000F;  // the system's button face
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clAqua = 0xFFFF00;

// The pictured keyboard's caps: only their colour and their bevel change.
class IKeyPanels {
  public:
    virtual ~IKeyPanels() = default;
    virtual TColor Color(KeyPanel panel) const = 0;
    virtual void SetColor(KeyPanel panel, TColor color) = 0;
    virtual bool Lowered(KeyPanel panel) const = 0;
    virtual void SetLowered(KeyPanel panel, bool lowered) = 0;
    // The caps bear the legends of this layout.
    virtual void SetLayout(Layout) {}
};

// What a key press says of the layout it was typed in: the physical key (a virtual-key code),
// the character it typed (Windows-1251, 0 for none), and on X11 the XKB group it carries.
struct KeyPressFacts {
    std::uint16_t virtualKey = 0;
    unsigned char typed = 0;
    std::optional<unsigned> xkbGroup;
    bool capsLock = false;  // Caps Lock was on
};

// The keyboard layout active for the user right now, one of the layout files'. Told of every
// key press before the logic sees it.
class IKeyboardLayout {
  public:
    virtual ~IKeyboardLayout() = default;
    virtual Layout Active() const = 0;
    // The active layout's XKB name when no layout file stands for it (then Active() is the
    // last one pictured, and no key is marked); empty while one does.
    virtual std::string Unpictured() const { return {}; }
    virtual void Observe(const KeyPressFacts& key) = 0;
    // Whether Caps Lock was on at the latest key press.
    virtual bool CapsLockOn() const = 0;
};

// Where a hint for the learner is shown: one at a time, near the text, without taking the
// focus; it goes by itself after a while.
struct TypingHint;
class IHintView {
  public:
    virtual ~IHintView() = default;
    virtual void ShowHint(TypingHint hint) = 0;
    virtual void HideHint() = 0;
};
