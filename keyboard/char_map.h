#pragma once

#include <optional>

#include "keyboard/key_panels.h"
#include "keyboard/layout.h"

// Which key, and which Shift keys, produce a character of the text.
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

// Whether the key of a character rests in the home colour in this layout.
bool IsHomeChar(Layout layout, unsigned char c);

// The layout a key event implies where the system does not say which is active: one whose
// character for that physical key is the one typed, the previous one while it still is. When
// none has it, the previous answer stands.
Layout InferLayout(Layout previous, KeyPanel key, unsigned char typed);
