#pragma once

#include <string>
#include <vector>

// The keyboard layouts of the X server's keymap in group order ("us", "ru"), from the root
// window's XKB rules names. Empty where there is no X11 display or no such names (Wayland
// without XWayland, the offscreen platform).
std::vector<std::string> XkbLayoutNames();
