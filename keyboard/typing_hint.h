#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "keyboard/char_map.h"

// A word of help for a confused learner, shown near the text without taking the focus; it
// never changes how a key is judged.
struct TypingHint {
    enum class Kind {
        kNone,
        kSwitchLayout,      // the key of a character of `layout`, typed in another layout
        kCapsLockOn,        // the right letter in the wrong case, Caps Lock on
        kSignInOrOpenFile,  // keys pressed while there is nothing to type
        kNotPictured,       // the active layout has no file: no key is marked
    };
    Kind kind = Kind::kNone;
    Layout layout{};      // kSwitchLayout: the one to switch to
    std::string xkbName;  // kNotPictured: the active layout's XKB name

    friend bool operator==(const TypingHint&, const TypingHint&) = default;

    static const TypingHint kNone;
    static const TypingHint kCapsLockOn;
    static const TypingHint kSignInOrOpenFile;
};
inline const TypingHint TypingHint::kNone{};
inline const TypingHint TypingHint::kCapsLockOn{TypingHint::Kind::kCapsLockOn, {}, {}};
inline const TypingHint TypingHint::kSignInOrOpenFile{TypingHint::Kind::kSignInOrOpenFile, {}, {}};

// The hint that asks for a layout.
inline TypingHint SwitchTo(Layout layout) {
    return TypingHint{TypingHint::Kind::kSwitchLayout, layout, {}};
}
// The hint that the active layout, by its XKB name, is not pictured.
inline TypingHint NotPictured(std::string xkbName) {
    return TypingHint{TypingHint::Kind::kNotPictured, {}, std::move(xkbName)};
}

// What a wrong key says: typed in `active`, it is the key of the expected character in
// another layout (the first in the list of layouts whose key it is, when the active one has no
// key for that character), with Caps Lock on or off, or, with Caps Lock on, the expected
// letter in the other case.
TypingHint HintForWrongKey(unsigned char expected, std::optional<unsigned char> typed,
                           Layout active, bool capsLock);

// The hint's text, UTF-8; empty for kNone.
std::string HintText(const TypingHint& hint);

// The hint's cause as a screen reader says it beside the wrong key ("включён Caps Lock");
// empty for kNone.
std::string HintCause(const TypingHint& hint);
