// The X11 platform of a program built without X11: nothing can be asked of an X server.
#include <QAbstractNativeEventFilter>

#include "qt/x11_platform.h"

bool XkbGroupsReadable() { return false; }

std::vector<std::string> XkbLayoutNames() { return {}; }

std::optional<unsigned> XkbActiveGroup() { return std::nullopt; }

std::unique_ptr<QAbstractNativeEventFilter> WatchXkbLayouts(std::function<void()>,
                                                            std::function<void(unsigned)>) {
    return nullptr;
}

std::vector<unsigned> HeldX11Keycodes() { return {}; }

bool RingNamedBell(const char*, int) { return false; }
