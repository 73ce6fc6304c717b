// Locks the X keyboard to a layout group, as a desktop's layout switcher does.
//   usage: lock_group GROUP
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GROUP\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const bool ok = XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(std::atoi(argv[1])));
    XSync(display, False);
    XCloseDisplay(display);
    return ok ? 0 : 1;
}
