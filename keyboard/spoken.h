#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a screen reader is given to say, UTF-8, in words a speech synthesizer reads clearly:
// letters by their names, signs by their words.

// The name of a character to type: "эф", "заглавная эф", "пробел", "запятая".
std::string SpokenChar(char32_t c);

// What to say of the text to type after each right key and at the start of a run.
enum class SpeakNext { kNone, kChar, kWord };
// The setting's value ("none", "char", "word"); nothing for an unset or unknown one.
std::optional<SpeakNext> ParseSpeakNext(std::string_view value);
// What is said with the caret at `cursor`: the character there, or, at the start of a word,
// the word (a sign standing alone is named); empty when there is nothing to say.
std::string SpokenNext(std::u32string_view text, int cursor, SpeakNext mode);
// A space or a line's end: where a word the learner types ends.
bool EndsWord(char32_t c);

// A wrong key: the character that was wanted, briefly ("нужно вэ").
std::string SpokenWrongKey(char32_t expected);

// The error indicator: `level` of its `dots` filled ("ошибок 7 из 20 допустимых").
std::string SpokenErrorDots(int level, int dots);

// The window's caption as a sentence: "anna------->урок:1" is "anna, урок 1".
std::string SpokenCaption(std::string_view caption);
