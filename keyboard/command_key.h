#pragma once

#include <cstdint>

// The Ctrl and Alt keys held as a key goes down, as its key event says.
struct HeldModifiers {
    bool ctrl = false;
    bool alt = false;
};

// Whether a key-down belongs to a command rather than to typing: Ctrl or Alt, alone or with
// another key (Ctrl+U, the zoom keys), a function key, a Windows key. Such a key types no
// character of a text. Shift is typing: it makes capitals.
bool IsCommandKey(std::uint16_t code, HeldModifiers held);
