#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "keyboard/key_panels.h"

// Windows-style virtual-key codes name a physical key the same way in every layout.
namespace vk {
inline constexpr std::uint16_t kBack = 0x08;
inline constexpr std::uint16_t kTab = 0x09;
inline constexpr std::uint16_t kReturn = 0x0D;
inline constexpr std::uint16_t kShift = 0x10;
inline constexpr std::uint16_t kControl = 0x11;
inline constexpr std::uint16_t kMenu = 0x12;  // Alt
inline constexpr std::uint16_t kCapital = 0x14;
inline constexpr std::uint16_t kEscape = 0x1B;
inline constexpr std::uint16_t kSpace = 0x20;
inline constexpr std::uint16_t kLWin = 0x5B;
inline constexpr std::uint16_t kRWin = 0x5C;
inline constexpr std::uint16_t kF1 = 0x70;  // F2 to F24 follow it
inline constexpr std::uint16_t kF24 = 0x87;
inline constexpr std::uint16_t kOem1 = 0xBA;  // ; :  (Ж)
inline constexpr std::uint16_t kOemPlus = 0xBB;
inline constexpr std::uint16_t kOemComma = 0xBC;
inline constexpr std::uint16_t kOemMinus = 0xBD;
inline constexpr std::uint16_t kOemPeriod = 0xBE;
inline constexpr std::uint16_t kOem2 = 0xBF;  // / ?
inline constexpr std::uint16_t kOem3 = 0xC0;  // ` ~  (Ё)
inline constexpr std::uint16_t kOem4 = 0xDB;  // [ {  (Х)
inline constexpr std::uint16_t kOem5 = 0xDC;  // backslash
inline constexpr std::uint16_t kOem6 = 0xDD;  // ] }  (Ъ)
inline constexpr std::uint16_t kOem7 = 0xDE;  // ' "  (Э)
}  // namespace vk

// The panels a key sinks: one, or both of a Shift, Ctrl or Alt pair (left first); none for
// keys the picture does not show (Tab, Escape, function and keypad keys, …).
struct PanelsOfKey {
    std::array<KeyPanel, 2> panels;
    int count = 0;
};
PanelsOfKey PanelsForVirtualKey(std::uint16_t code);

// The virtual-key code of an X keycode (evdev code + 8, the same in every layout group);
// 0 for keys without one here.
std::uint16_t VirtualKeyFromX11Keycode(std::uint32_t keycode);

// The virtual-key code of the key a panel pictures; 0 for the Tab panel.
std::uint16_t VirtualKeyOfPanel(KeyPanel panel);
