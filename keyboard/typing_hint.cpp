#include "keyboard/typing_hint.h"

#include "text/cp1251.h"
#include "text/ui_text.h"

namespace {

// The same letter in the other case, where there is one.
std::optional<unsigned char> OtherCase(unsigned char c) {
    const unsigned char lower = Cp1251Lower(c);
    const unsigned char other = lower != c ? lower : Cp1251Upper(c);
    if (other == c) return std::nullopt;
    return other;
}

}  // namespace

TypingHint HintForWrongKey(unsigned char expected, std::optional<unsigned char> typed,
                           Layout active, bool capsLock) {
    if (!typed || *typed == expected) {
        return TypingHint::kNone;
    }
    if (capsLock && OtherCase(expected) == *typed) {
        return TypingHint::kCapsLockOn;
    }
    if (KeyFor(active, expected)) {
        return TypingHint::kNone;  // the right key is there in this layout: just the wrong one
    }
    for (int i = 0; i < LayoutCount(); ++i) {
        const Layout wanted = LayoutAt(i);
        const auto key = KeyFor(wanted, expected);
        if (wanted == active || !key) continue;
        // The key of the expected character, pressed in the active layout; with Caps Lock on a
        // letter there comes in the other case. The layout is the first thing to put right.
        const unsigned char there = CharOf(active, key->key, key->shifted);
        if (there == *typed || (capsLock && OtherCase(there) == *typed)) {
            return SwitchTo(wanted);
        }
    }
    return TypingHint::kNone;
}

std::string HintText(const TypingHint& hint) {
    switch (hint.kind) {
        case TypingHint::Kind::kNotPictured:
            return Arg(Tr("TypingHint", "Раскладка «%1» здесь не нарисована"), hint.xkbName);
        case TypingHint::Kind::kSwitchLayout:
            return Tr("Layouts", DataOf(hint.layout).hint.c_str());
        case TypingHint::Kind::kCapsLockOn:
            return Tr("TypingHint", "Выключите Caps Lock");
        case TypingHint::Kind::kSignInOrOpenFile:
            return Tr("TypingHint",
                      "Зайдите под своим именем (меню «Зайти под именем ...») или откройте файл");
        case TypingHint::Kind::kNone:
            break;
    }
    return {};
}

std::string HintCause(const TypingHint& hint) {
    switch (hint.kind) {
        case TypingHint::Kind::kNotPictured:
        case TypingHint::Kind::kSwitchLayout:
            return Tr("Layouts", DataOf(hint.layout).cause.c_str());
        case TypingHint::Kind::kCapsLockOn:
            return Tr("TypingHint", "включён Caps Lock");
        case TypingHint::Kind::kSignInOrOpenFile:
            return HintText(hint);
        case TypingHint::Kind::kNone:
            break;
    }
    return {};
}
