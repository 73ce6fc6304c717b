/*
 * Checks the held modifiers before the key code, so Ctrl with a letter is a command whatever the
 * letter's own code.
 */
#include "keyboard/command_key.h"

#include "keyboard/virtual_keys.h"

bool IsCommandKey(std::uint16_t code, HeldModifiers held) {
    if (held.ctrl || held.alt) {
        return true;
    }
    switch (code) {
        case vk::kControl:
        case vk::kMenu:
        case vk::kLWin:
        case vk::kRWin:
            return true;
        default:
            return code >= vk::kF1 && code <= vk::kF24;
    }
}
