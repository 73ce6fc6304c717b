/*
 * Turns the X events of one connection into waits with a deadline: for new pixels, a new caption,
 * or windows coming and going. The waits loop over Next, which reads one event, stamps seenAt_ and
 * names what it saw; Settle repeats WaitDamage. An event of a kind the current wait doesn't want
 * is consumed and lost to later waits, so the order of calls matters. Next also empties the
 * damaged region, without which no further kDamage would come.
 */
#include "window_watch.h"

#include <poll.h>
#include <time.h>

#include <algorithm>

#include <stdexcept>

WindowWatch::WindowWatch(Display* display, Window window) : display_(display), window_(window) {
    int error = 0;
    // The server assigns extension event numbers at run time, so the base is kept for Next to
    // compare with.
    if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    // One event each time the damaged region stops being empty; Drain empties it again.
    damage_ = XDamageCreate(display_, window_, XDamageReportNonEmpty);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSelectInput(display_, window_, PropertyChangeMask);
    netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
    // Once this returns, the server has handled the requests above, so a change made after
    // construction is reported.
    XSync(display_, False);
}

WindowWatch::~WindowWatch() {
    XDamageDestroy(display_, damage_);
    XSync(display_, False);
}

WindowWatch::Seen WindowWatch::Next(Clock::time_point deadline, Window* about) {
    // Xlib may already hold events it has read from the socket, so its queue is checked before
    // sleeping. A queued event is returned even when the deadline has passed.
    while (XPending(display_) == 0) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            return Seen::kNothing;
        }
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec timeout{static_cast<time_t>(ns / 1000000000),
                               static_cast<long>(ns % 1000000000)};
        ppoll(&fd, 1, &timeout, nullptr);
    }
    XEvent event;
    XNextEvent(display_, &event);
    seenAt_ = Clock::now();
    if (event.type == damageEvent_ + XDamageNotify) {
        // Another watch's damage, on another window, is none of this one's.
        if (reinterpret_cast<const XDamageNotifyEvent&>(event).damage != damage_) {
            return Seen::kNothing;
        }
        XDamageSubtract(display_, damage_, None, None);
        XFlush(display_);
        return Seen::kDamage;
    }
    if (event.type == PropertyNotify && event.xproperty.atom == netWmName_) {
        return Seen::kCaption;
    }
    if (event.type == MapNotify) {
        *about = event.xmap.window;
        return Seen::kMap;
    }
    if (event.type == UnmapNotify || event.type == DestroyNotify) {
        *about = event.type == UnmapNotify ? event.xunmap.window : event.xdestroywindow.window;
        return Seen::kUnmap;
    }
    return Seen::kNothing;
}

bool WindowWatch::WaitDamage(Clock::time_point deadline, Clock::time_point* when) {
    Window about = 0;
    do {
        if (Next(deadline, &about) == Seen::kDamage) {
            if (when != nullptr) {
                *when = seenAt_;
            }
            return true;
        }
    } while (Clock::now() < deadline);
    return false;
}

bool WindowWatch::Settle(Clock::duration quiet, Clock::time_point deadline) {
    for (;;) {
        // Each change starts the quiet span afresh: with 200 ms of quiet and a change after 150
        // ms, the wait runs on to 350 ms. With the deadline only 100 ms off, the result is false
        // even if nothing changes.
        const auto until = std::min(deadline, Clock::now() + quiet);
        if (!WaitDamage(until)) {
            return until < deadline;  // quiet for the whole span, not cut short by the deadline
        }
    }
}

void WindowWatch::Drain() {
    XSync(display_, False);
    Window about = 0;
    while (XPending(display_) != 0) {
        Next(Clock::now(), &about);
    }
    XDamageSubtract(display_, damage_, None, None);
    XSync(display_, False);
}

bool WindowWatch::WaitMap(Clock::time_point deadline, Clock::time_point* when, Window* mapped) {
    Window about = 0;
    do {
        if (Next(deadline, &about) == Seen::kMap && about != window_) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display_, about, &attributes) && attributes.width > 50) {
                *when = seenAt_;
                *mapped = about;
                return true;
            }
        }
    } while (Clock::now() < deadline);
    return false;
}

// Erases windows from the caller's set as they are unmapped or destroyed, so after a false result
// it holds those not seen to go.
bool WindowWatch::WaitUnmap(std::set<Window>& others, Clock::time_point deadline) {
    Window about = 0;
    while (!others.empty() && Clock::now() < deadline) {
        if (Next(deadline, &about) == Seen::kUnmap) {
            others.erase(about);
        }
    }
    return others.empty();
}

bool WindowWatch::WaitCaption(Clock::time_point deadline, std::string* caption) {
    Window about = 0;
    do {
        // The event names only the property, so the new text is fetched separately.
        if (Next(deadline, &about) == Seen::kCaption) {
            *caption = WindowName(display_, window_);
            return true;
        }
    } while (Clock::now() < deadline);
    return false;
}

std::string WindowName(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    // The length counts 32-bit units, so 1024 of them cap the caption at 4096 bytes.
    XGetWindowProperty(display, window, name, 0, 1024, False, AnyPropertyType, &type, &format,
                       &count, &after, &data);
    std::string text(data != nullptr ? reinterpret_cast<char*>(data) : "", count);
    XFree(data);
    return text;
}

// The ids are children of the root, the same ones that the root's unmap events carry, so the
// result can be handed to WaitUnmap.
std::set<Window> MappedWindowsBesides(Display* display, Window window) {
    std::set<Window> found;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return found;
    }
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (children[i] != window && XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && attributes.width > 10) {
            found.insert(children[i]);
        }
    }
    XFree(children);
    return found;
}
