// The Wayland platform of a program built without it: the layout is guessed from the keys.
#include "qt/wayland_platform.h"

std::unique_ptr<QObject> WatchWaylandKeyboard(std::function<void(std::vector<std::string>)>,
                                              std::function<void(unsigned)>) {
    return nullptr;
}
