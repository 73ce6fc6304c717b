/*
 * Reads from a Qt key event its physical key, typed characters, layout group and Caps Lock state.
 * A non-zero native scan code marks an event with a physical key, and its native fields are then
 * preferred; without one, the key and Caps Lock are worked out from Qt's key code and text. Native
 * modifiers are read only on the xcb platform, since the meaning of their bits is X11's.
 */
#include "qt/key_translation.h"

#include <QGuiApplication>

#include "keyboard/char_map.h"
#include "keyboard/virtual_keys.h"
#include "qt/text_convert.h"
#include "text/cp1251.h"

namespace {

// Where an event names no physical key (synthesised events), the key is found from what it
// typed, in either layout's table, or from Qt's key code.
std::uint16_t VirtualKeyFromQt(const QKeyEvent& event) {
    const int key = event.key();
    // Qt's codes here equal the virtual-key codes. This comes before the keypad check, so keypad 7
    // gives the same code as 7 in the number row.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<std::uint16_t>(key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // Both ranges run without gaps: F10 gives kF1 + 9.
        return static_cast<std::uint16_t>(vk::kF1 + (key - Qt::Key_F1));
    }
    switch (key) {
        case Qt::Key_Backspace:
            return vk::kBack;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vk::kTab;
        case Qt::Key_Return:
            return vk::kReturn;
        case Qt::Key_Shift:
            return vk::kShift;
        case Qt::Key_Control:
            return vk::kControl;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return vk::kMenu;
        case Qt::Key_CapsLock:
            return vk::kCapital;
        case Qt::Key_Super_L:
        case Qt::Key_Meta:
            return vk::kLWin;
        case Qt::Key_Super_R:
            return vk::kRWin;
        case Qt::Key_Escape:
            return vk::kEscape;
        case Qt::Key_Space:
            return vk::kSpace;
        default:
            break;
    }
    // A keypad sign must not pass for the main key that types the same character. The 0 leaves the
    // caller to Qt's key code, as ControlCommand does for Ctrl with keypad +.
    if (event.modifiers() & Qt::KeypadModifier) {
        return 0;
    }
    const std::string typed = ToCp1251(event.text());
    if (typed.size() == 1) {
        // The key XKB's base layout gives the character, else the first layout's that has it.
        std::vector<Layout> layouts;
        if (const auto base = LayoutForXkb("us")) layouts.push_back(*base);
        for (int i = 0; i < LayoutCount(); ++i) layouts.push_back(LayoutAt(i));
        for (const Layout layout : layouts) {
            if (const auto entry = KeyFor(layout, static_cast<unsigned char>(typed[0]))) {
                return VirtualKeyOfPanel(entry->key);
            }
        }
    }
    return 0;
}

}  // namespace

std::optional<unsigned> XkbGroupOf(const QKeyEvent& event) {
    // Worked out once, at the first call, so the application object must exist by then.
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (!x11 || event.nativeScanCode() == 0) {
        return std::nullopt;
    }
    // Groups count from 0: native modifiers 0x2010 shifted by 13 give 1, the second group.
    return (event.nativeModifiers() >> 13) & 3u;
}

bool CapsLockOf(const QKeyEvent& event) {
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (x11 && event.nativeScanCode() != 0) {
        return (event.nativeModifiers() & 0x2u) != 0;  // the X lock modifier
    }
    const QString text = event.text();
    // Only a single letter with two cases can tell; for anything else the answer is false, even if
    // the lock is on.
    if (text.size() != 1 || !text[0].isLetter() || text[0].toUpper() == text[0].toLower()) {
        return false;
    }
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    // "A" without Shift or "a" with Shift means on; "A" with Shift means off.
    return text[0].isUpper() != shift;
}

std::uint16_t VirtualKeyOf(const QKeyEvent& event) {
    // The result is final: a 0 for an unknown scan code does not lead on to Qt's key code.
    if (event.nativeScanCode() != 0) {
        return VirtualKeyFromX11Keycode(event.nativeScanCode());
    }
    return VirtualKeyFromQt(event);
}

std::vector<std::optional<unsigned char>> TypedCharsOf(const QKeyEvent& event) {
    QString text = event.text();
    if (text.isEmpty()) {
        // Some platforms leave the text of these keys empty.
        switch (event.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                text = "\r";
                break;
            case Qt::Key_Backspace:
                text = "\b";
                break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                text = "\t";
                break;
            case Qt::Key_Escape:
                text = "\x1b";
                break;
            default:
                break;
        }
    }
    std::vector<std::optional<unsigned char>> typed;
    // Split by code point, so a character of two UTF-16 units makes one entry, not two.
    for (const char32_t c : text.toUcs4()) {
        const unsigned char b = UnicodeToCp1251(c);
        // A result of 0 counts as a byte only if the character itself is NUL; otherwise it means
        // there is no such form, and the empty entry keeps the character's place.
        typed.push_back(b != 0 || c == 0 ? std::optional(b) : std::nullopt);
    }
    return typed;
}
