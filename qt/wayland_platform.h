#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the program learns from a Wayland compositor through a seat of its own: Qt 6.4 reads
// the keyboard's keymap and layout group but passes neither on. Built without it
// (qt/no_wayland_platform.cpp), or on another platform than Wayland, there is nothing to read.

// Listens to the keyboard of a seat bound for the program alone: `keymap` gets the names of
// the layouts of every keymap the compositor sends ("English (US)", "Russian"), `group` the
// active layout on focus and at every switch. Nothing where the program does not run on
// Wayland; the object returned keeps the seat.
std::unique_ptr<QObject> WatchWaylandKeyboard(std::function<void(std::vector<std::string>)> keymap,
                                              std::function<void(unsigned)> group);
