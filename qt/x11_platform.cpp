// Xlib stays in this file: its macros (KeyPress, None, Bool, …) collide with Qt's names.
#include "qt/x11_platform.h"

#include <QGuiApplication>
#include <sstream>

// clang-format off
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XKBrules.h>
// clang-format on

namespace {

Display* X11Display() {
    const auto* x11 =
        qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->display() : nullptr;
}

}  // namespace

bool RingNamedBell(const char* name, int percent) {
    Display* display = X11Display();
    if (display == nullptr) {
        return false;
    }
    XkbBell(display, 0, percent, XInternAtom(display, name, False));
    XFlush(display);
    return true;
}

std::vector<std::string> XkbLayoutNames() {
    std::vector<std::string> names;
    Display* display = X11Display();
    if (display == nullptr) {
        return names;
    }
    XkbRF_VarDefsRec defs{};
    char* rulesFile = nullptr;
    if (XkbRF_GetNamesProp(display, &rulesFile, &defs) && defs.layout != nullptr) {
        std::stringstream layouts(defs.layout);
        std::string name;
        while (std::getline(layouts, name, ',')) {
            names.push_back(name);
        }
    }
    XFree(rulesFile);
    XFree(defs.model);
    XFree(defs.layout);
    XFree(defs.variant);
    XFree(defs.options);
    return names;
}
