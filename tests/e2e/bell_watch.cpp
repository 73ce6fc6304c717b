// Prints the name of every bell rung on the X display, one a line ("-" for a bell without a
// name), after a first line "ready" once it listens.
//   usage: bell_watch
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int opcode = 0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr ||
        !XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "no X display with XKB\n");
        return 1;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    while (true) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != eventBase) {
            continue;
        }
        const auto& xkb = reinterpret_cast<const XkbAnyEvent&>(event);
        if (xkb.xkb_type != XkbBellNotify) {
            continue;
        }
        const Atom name = reinterpret_cast<const XkbBellNotifyEvent&>(event).name;
        char* text = name != None ? XGetAtomName(display, name) : nullptr;
        std::printf("%s\n", text != nullptr ? text : "-");
        std::fflush(stdout);
        if (text != nullptr) {
            XFree(text);
        }
    }
}
