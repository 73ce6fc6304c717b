#pragma once

#include <optional>
#include <string_view>

#include "keyboard/key_panels.h"

// Which key, and which Shift keys, produce a character of the text.
enum class Layout { kEnglishUS, kRussian };

struct KeyForChar {
    KeyPanel key;
    bool leftShift;  // the key's Shift panels: none for Enter and the space bar
    bool rightShift;
    bool shifted;  // the character is the key's shifted one
};

// Looks a Windows-1251 character up in the layout's table; nothing for a character no key of
// that layout types.
std::optional<KeyForChar> KeyFor(Layout layout, unsigned char c);

// The character a key types in a layout, unshifted or shifted; 0 where there is none.
unsigned char CharOf(Layout layout, KeyPanel key, bool shifted);

// The 30 characters whose key rests in the home colour.
bool IsHomeChar(unsigned char c);

// The layout a key event implies where the system does not say which is active: the table
// whose character for that physical key is the one typed. When both tables agree (digits,
// the space bar, …) or neither has it, the previous answer stands.
Layout InferLayout(Layout previous, KeyPanel key, unsigned char typed);

// The layout a data file names by its id ("ru", "us"); nothing for one the program lacks.
std::optional<Layout> LayoutById(std::string_view id);
