// Xlib stays in this file: its macros (KeyPress, None, Bool, …) collide with Qt's names.
#include "qt/x11_platform.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>

// clang-format off
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XKBproto.h>
#include <X11/extensions/XKBrules.h>
// clang-format on

namespace {

Display* X11Display() {
    const auto* x11 =
        qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->display() : nullptr;
}

// Qt's own X connection reads every event; this filter looks at the XKB ones and at property
// changes of the root window on the way, and lets them all through.
class XkbLayoutFilter : public QAbstractNativeEventFilter {
  public:
    XkbLayoutFilter(int xkbEventBase, Window root, Atom rulesNames,
                    std::function<void()> namesChanged, std::function<void(unsigned)> groupChanged)
        : xkbEventBase_(xkbEventBase),
          root_(root),
          rulesNames_(rulesNames),
          namesChanged_(std::move(namesChanged)),
          groupChanged_(std::move(groupChanged)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* bytes = static_cast<const std::uint8_t*>(message);
        const int type = bytes[0] & 0x7f;
        if (type == xkbEventBase_) {
            const int xkbType = bytes[1];
            if (xkbType == XkbNewKeyboardNotify || xkbType == XkbMapNotify ||
                xkbType == XkbNamesNotify) {
                namesChanged_();
            } else if (xkbType == XkbStateNotify) {
                // The effective group, as xkbStateNotify lays it out on the wire.
                groupChanged_(bytes[offsetof(xkbStateNotify, group)]);
            }
        } else if (type == PropertyNotify) {
            // xcb_property_notify_event_t: the window at byte 4, the atom at byte 8.
            std::uint32_t window = 0;
            std::uint32_t atom = 0;
            std::memcpy(&window, bytes + 4, 4);
            std::memcpy(&atom, bytes + 8, 4);
            if (window == root_ && atom == rulesNames_) {
                namesChanged_();
            }
        }
        return false;
    }

  private:
    int xkbEventBase_;
    Window root_;
    Atom rulesNames_;
    std::function<void()> namesChanged_;
    std::function<void(unsigned)> groupChanged_;
};

}  // namespace

bool XkbGroupsReadable() { return X11Display() != nullptr; }

std::optional<unsigned> XkbActiveGroup() {
    Display* display = X11Display();
    XkbStateRec state{};
    if (display == nullptr || XkbGetState(display, XkbUseCoreKbd, &state) != Success) {
        return std::nullopt;
    }
    return state.group;
}

std::unique_ptr<QAbstractNativeEventFilter> WatchXkbLayouts(
    std::function<void()> namesChanged, std::function<void(unsigned)> groupChanged) {
    Display* display = X11Display();
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (display == nullptr ||
        !XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        return nullptr;
    }
    const unsigned long events = XkbNewKeyboardNotifyMask | XkbMapNotifyMask | XkbNamesNotifyMask;
    XkbSelectEvents(display, XkbUseCoreKbd, events, events);
    // Of the state, only a change of group: not every Shift.
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask,
                          XkbGroupStateMask);
    // The rules names (the layout list) live in a property of the root window. Its event mask
    // is shared with Qt's: added to, never replaced.
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    XSelectInput(display, root, attributes.your_event_mask | PropertyChangeMask);
    XFlush(display);
    return std::make_unique<XkbLayoutFilter>(eventBase, root,
                                             XInternAtom(display, "_XKB_RULES_NAMES", False),
                                             std::move(namesChanged), std::move(groupChanged));
}

bool RingNamedBell(const char* name, int percent) {
    Display* display = X11Display();
    if (display == nullptr) {
        return false;
    }
    XkbBell(display, 0, percent, XInternAtom(display, name, False));
    XFlush(display);
    return true;
}

std::vector<unsigned> HeldX11Keycodes() {
    std::vector<unsigned> held;
    Display* display = X11Display();
    if (display == nullptr) {
        return held;
    }
    char keys[32] = {};
    XQueryKeymap(display, keys);
    for (unsigned code = 0; code < 256; ++code) {
        if ((static_cast<unsigned char>(keys[code / 8]) >> (code % 8)) & 1u) {
            held.push_back(code);
        }
    }
    return held;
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
        // Each group is its layout with its variant, if any: "us(dvorak)" from "us" and
        // "dvorak" in the same place of the two lists.
        std::stringstream layouts(defs.layout);
        std::stringstream variants(defs.variant != nullptr ? defs.variant : "");
        std::string name;
        while (std::getline(layouts, name, ',')) {
            std::string variant;
            if (!std::getline(variants, variant, ',')) variant.clear();
            if (!variant.empty() && name.find('(') == std::string::npos) {
                name += "(" + variant + ")";
            }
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
