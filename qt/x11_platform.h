#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractNativeEventFilter;

// What the program learns from the X server. Built without X11 (qt/no_x11_platform.cpp), or
// running where there is no X11 display (native Wayland, the offscreen platform), every answer
// is "nothing": no layout names, no watch, no held keys, no bell.

// Whether key events carry the XKB group and the group can be named: true on an X11 display.
bool XkbGroupsReadable();

// The keyboard layouts of the X server's keymap in group order ("us", "ru"), from the root
// window's XKB rules names. Empty where there is no X11 display or no such names (Wayland
// without XWayland, the offscreen platform).
std::vector<std::string> XkbLayoutNames();

// The XKB group active now; nothing where there is no X11 display.
std::optional<unsigned> XkbActiveGroup();

// Calls `namesChanged` whenever the X server's layout list may have changed (a new keymap, new
// layout names, new rules names on the root window), and `groupChanged` with the new group at
// every switch. Install the filter it returns on the application; nothing (no filter) where
// there is no X11 display.
std::unique_ptr<QAbstractNativeEventFilter> WatchXkbLayouts(
    std::function<void()> namesChanged, std::function<void(unsigned group)> groupChanged);

// The X keycodes of the keys held down right now; empty where there is no X11 display.
std::vector<unsigned> HeldX11Keycodes();

// Rings the X server's bell under a name, so that a desktop can tell the program's sounds
// apart, `percent` louder or softer than the base volume (-100..100). Returns false where
// there is no X11 display.
bool RingNamedBell(const char* name, int percent);
