#pragma once

#include <optional>
#include <string_view>

#include "keyboard/char_map.h"

// A word of help for a confused learner, shown near the text without taking the focus; it
// never changes how a key is judged.
enum class TypingHint {
    kNone,
    kSwitchToRussian,   // the key of the Russian character, typed in the US layout
    kSwitchToEnglish,   // the key of the English character, typed in the Russian layout
    kCapsLockOn,        // the right letter in the wrong case, Caps Lock on
    kSignInOrOpenFile,  // keys pressed while there is nothing to type
};

// What a wrong key says: typed in `active`, it is the key of the expected character in the
// other layout (and the active one has no key for that character), with Caps Lock on or off,
// or, with Caps Lock on, the expected letter in the other case.
TypingHint HintForWrongKey(unsigned char expected, std::optional<unsigned char> typed,
                           Layout active, bool capsLock);

// The hint's text, UTF-8; empty for kNone.
std::string_view HintText(TypingHint hint);
// The hint's cause as a screen reader says it beside the wrong key ("включён Caps Lock");
// empty for kNone.
std::string_view HintCause(TypingHint hint);
