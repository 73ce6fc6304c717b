#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <optional>
#include <vector>

// The Windows-style virtual-key code of a key event, from the physical key where the event
// names it (the same in every layout) and from Qt's key code otherwise; 0 if unknown.
std::uint16_t VirtualKeyOf(const QKeyEvent& event);

// The XKB layout group a real X11 key event was typed in (bits 13-14 of its native modifiers);
// nothing for other events (synthesised ones, other platforms).
std::optional<unsigned> XkbGroupOf(const QKeyEvent& event);

// Whether Caps Lock was on: on X11 the event's lock bit; elsewhere a letter whose case does
// not go with the Shift key.
bool CapsLockOf(const QKeyEvent& event);

// The characters a key event typed, as Windows-1251 bytes ("\r" for Enter, "\b" for Backspace,
// "\t" for Tab, control codes for Ctrl+letter); nothing in place of a character that has no
// Windows-1251 form, which can match no character of the text.
std::vector<std::optional<unsigned char>> TypedCharsOf(const QKeyEvent& event);
