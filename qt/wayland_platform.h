#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the program learns from a Wayland compositor through a seat of its own: Qt 6.4 reads
// the keyboard's keymap and layout group but passes neither on. The seat lives in a module
// (qt/wayland_platform.cpp) loaded only on Wayland (qt/wayland_module.cpp). Built without it
// (qt/no_wayland_platform.cpp), on another platform, or with the module missing, there is
// nothing to read, and the layout is guessed from the keys.

inline constexpr const char* kWaylandModule = "libtappalundo-wayland.so";
inline constexpr const char* kWaylandEntry = "tappalundo_watch_wayland_keyboard";
// The module's entry: a new seat, owned by the caller, its callbacks moved from the arguments.
using WaylandEntry = QObject* (*)(std::function<void(std::vector<std::string>)>* keymap,
                                  std::function<void(unsigned)>* group);

// Listens to the keyboard of a seat bound for the program alone: `keymap` gets the names of
// the layouts of every keymap the compositor sends ("English (US)", "Russian"), `group` the
// active layout on focus and at every switch. Nothing where the program does not run on
// Wayland; the object returned keeps the seat.
std::unique_ptr<QObject> WatchWaylandKeyboard(std::function<void(std::vector<std::string>)> keymap,
                                              std::function<void(unsigned)> group);
