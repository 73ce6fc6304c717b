#include "keyboard/typing_hint.h"

namespace {

// Windows-1251 case pairs: Latin A..Z and a..z, Cyrillic А..Я and а..я, Ё and ё.
std::optional<unsigned char> OtherCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 32);
    if (c >= 0xE0) return static_cast<unsigned char>(c - 32);
    if (c == 0xA8) return 0xB8;
    if (c == 0xB8) return 0xA8;
    return std::nullopt;
}

Layout Other(Layout layout) {
    return layout == Layout::kRussian ? Layout::kEnglishUS : Layout::kRussian;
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
    const Layout wanted = Other(active);
    const auto key = KeyFor(wanted, expected);
    if (!key) {
        return TypingHint::kNone;
    }
    // The key of the expected character, pressed in the active layout; with Caps Lock on a
    // letter there comes in the other case. The layout is the first thing to put right.
    const unsigned char there = CharOf(active, key->key, key->shifted);
    if (there == *typed || (capsLock && OtherCase(there) == *typed)) {
        return wanted == Layout::kRussian ? TypingHint::kSwitchToRussian
                                          : TypingHint::kSwitchToEnglish;
    }
    return TypingHint::kNone;
}

std::string_view HintText(TypingHint hint) {
    switch (hint) {
        case TypingHint::kSwitchToRussian:
            return "Переключите раскладку на русскую";
        case TypingHint::kSwitchToEnglish:
            return "Переключите раскладку на английскую";
        case TypingHint::kCapsLockOn:
            return "Выключите Caps Lock";
        case TypingHint::kSignInOrOpenFile:
            return "Зайдите под своим именем (меню «Зайти под именем ...») или откройте файл";
        case TypingHint::kNone:
            break;
    }
    return {};
}
