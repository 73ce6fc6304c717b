#include "qt/keyboard_layout.h"

#include <QGuiApplication>

#include "keyboard/virtual_keys.h"
#include "qt/x11_platform.h"

// The layout names are read at the first key, not at start-up: nothing asks for the layout
// before a key has been typed.
QtKeyboardLayout::QtKeyboardLayout()
    : x11_(QGuiApplication::platformName() == QLatin1String("xcb")) {}

const std::vector<std::string>& QtKeyboardLayout::Names() {
    if (!names_) {
        names_ = XkbLayoutNames();
    }
    return *names_;
}

Layout QtKeyboardLayout::FromXkb(const std::vector<std::string>& names, unsigned group) {
    if (names.empty()) {
        return Layout::kRussian;
    }
    const std::string& name = names[group % names.size()];
    const bool us = name == "us" || name.rfind("us(", 0) == 0;
    return us ? Layout::kEnglishUS : Layout::kRussian;
}

void QtKeyboardLayout::Observe(const QKeyEvent& event, std::uint16_t virtualKey,
                               unsigned char typed) {
    // Only a real X11 event carries the group; a synthesised one has no native modifiers.
    if (x11_ && event.nativeScanCode() != 0) {
        const unsigned group = (event.nativeModifiers() >> 13) & 3u;
        if (!Names().empty() && group >= Names().size()) {
            KeymapChanged();  // a group the cached list does not know: the keymap has changed
        }
        if (!Names().empty()) {
            active_ = FromXkb(Names(), group);
            return;
        }
    }
    const PanelsOfKey panels = PanelsForVirtualKey(virtualKey);
    if (panels.count == 1) {
        active_ = InferLayout(active_, panels.panels[0], typed);
    }
}
