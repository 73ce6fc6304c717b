#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <string>

// The Windows-style virtual-key code of a key event, from the physical key where the event
// names it (the same in every layout) and from Qt's key code otherwise; 0 if unknown.
std::uint16_t VirtualKeyOf(const QKeyEvent& event);

// The characters a key event typed, as Windows-1251 bytes ("\r" for Enter, "\b" for Backspace,
// "\t" for Tab, control codes for Ctrl+letter). A character without a Windows-1251 form
// arrives as "?".
std::string TypedBytesOf(const QKeyEvent& event);
