#pragma once

#include <string>
#include <vector>

// The keyboard layouts of the X server's keymap in group order ("us", "ru"), from the root
// window's XKB rules names. Empty where there is no X11 display or no such names (Wayland
// without XWayland, the offscreen platform).
std::vector<std::string> XkbLayoutNames();

// Rings the X server's bell under a name, so that a desktop can tell the program's sounds
// apart, `percent` louder or softer than the base volume (-100..100). Returns false where
// there is no X11 display.
bool RingNamedBell(const char* name, int percent);
