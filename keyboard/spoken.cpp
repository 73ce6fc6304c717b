/*
 * Puts characters, upcoming text and error counts into words for speech. SpokenChar is the base:
 * it tries the sign table, then capitals, then small letters, and falls back on the character
 * itself. SpokenNext and SpokenWrongKey build on it, the former choosing between one character and
 * a whole word by the caret's place. Signs and phrases go through Tr, while the letter names are
 * used as they stand.
 */
#include "keyboard/spoken.h"

#include <array>
#include <string>

#include "text/ui_text.h"

namespace {

// The Russian letters' names, а to я.
constexpr std::array<std::string_view, 32> kLetterNames = {
    "а",   "бэ", "вэ", "гэ", "дэ",           "е",  "жэ",          "зэ", "и", "и краткое", "ка",
    "эль", "эм", "эн", "о",  "пэ",           "эр", "эс",          "тэ", "у", "эф",        "ха",
    "цэ",  "че", "ша", "ща", "твёрдый знак", "ы",  "мягкий знак", "э",  "ю", "я"};

// Pairs a character with the key of its spoken name. The name is stored untranslated and passed to
// Tr at each use, so the table can be a compile-time constant.
struct SignName {
    char32_t c;
    const char* name;  // marked for translation, said translated
};
constexpr SignName kSigns[] = {
    {U' ', TR_NOOP("Spoken", "пробел")},
    {U'\n', TR_NOOP("Spoken", "Enter")},
    {U'\r', TR_NOOP("Spoken", "Enter")},
    {U'\t', TR_NOOP("Spoken", "Tab")},
    {U',', TR_NOOP("Spoken", "запятая")},
    {U'.', TR_NOOP("Spoken", "точка")},
    {U'-', TR_NOOP("Spoken", "дефис")},
    {U'\u2013', TR_NOOP("Spoken", "тире")},
    {U'\u2014', TR_NOOP("Spoken", "тире")},
    {U'!', TR_NOOP("Spoken", "восклицательный знак")},
    {U'?', TR_NOOP("Spoken", "вопросительный знак")},
    {U':', TR_NOOP("Spoken", "двоеточие")},
    {U';', TR_NOOP("Spoken", "точка с запятой")},
    {U'"', TR_NOOP("Spoken", "кавычка")},
    {U'\'', TR_NOOP("Spoken", "апостроф")},
    {U'\u00AB', TR_NOOP("Spoken", "открывающая кавычка")},
    {U'\u00BB', TR_NOOP("Spoken", "закрывающая кавычка")},
    {U'(', TR_NOOP("Spoken", "открывающая скобка")},
    {U')', TR_NOOP("Spoken", "закрывающая скобка")},
    {U'/', TR_NOOP("Spoken", "косая черта")},
    {U'\\', TR_NOOP("Spoken", "обратная косая черта")},
    {U'*', TR_NOOP("Spoken", "звёздочка")},
    {U'+', TR_NOOP("Spoken", "плюс")},
    {U'=', TR_NOOP("Spoken", "равно")},
    {U'%', TR_NOOP("Spoken", "процент")},
    {U'\u2116', TR_NOOP("Spoken", "номер")},
    {U'_', TR_NOOP("Spoken", "подчёркивание")},
    {U'@', TR_NOOP("Spoken", "собака")},
    {U'#', TR_NOOP("Spoken", "решётка")},
    {U'&', TR_NOOP("Spoken", "амперсанд")},
    {U'$', TR_NOOP("Spoken", "доллар")},
    {U'<', TR_NOOP("Spoken", "меньше")},
    {U'>', TR_NOOP("Spoken", "больше")},
    {U'[', TR_NOOP("Spoken", "открывающая квадратная скобка")},
    {U']', TR_NOOP("Spoken", "закрывающая квадратная скобка")},
};

// Appends one code point as one to four bytes, by its size. For ж, U+0436, the top bits give 0xC0
// | 0x10 = 0xD0 and the low six give 0x80 | 0x36 = 0xB6.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A letter's name in lower case; empty for a character that is not a letter.
std::string LetterName(char32_t lower) {
    // The letters а to я are contiguous in Unicode, so the distance from а is the index: ф is 20
    // places on and finds "эф". The letter ё lies outside that run and is handled apart.
    if (lower >= U'а' && lower <= U'я') {
        return std::string(kLetterNames[lower - U'а']);
    }
    if (lower == U'ё') {
        return "ё";
    }
    if (lower >= U'a' && lower <= U'z') {
        return std::string(1, static_cast<char>(lower));  // a Latin letter is said as itself
    }
    return {};
}

// Gives a value for capitals alone, so SpokenChar also uses it as the test for one. Each letter it
// returns is one LetterName has a name for.
std::optional<char32_t> LowerOf(char32_t c) {
    if (c >= U'А' && c <= U'Я') return c + (U'а' - U'А');
    if (c == U'Ё') return U'ё';
    if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
    return std::nullopt;
}

}  // namespace

bool EndsWord(char32_t c) { return c == U' ' || c == U'\n' || c == U'\r' || c == U'\t'; }

std::string SpokenChar(char32_t c) {
    // Signs come first, so a space or a line's end gets its word and is not sent out as a bare
    // control character.
    for (const auto& sign : kSigns) {
        if (sign.c == c) {
            return Tr("Spoken", sign.name);
        }
    }
    // Capitals are caught before the plain lookup, since LetterName knows small letters only: Ф
    // becomes ф and is said as "заглавная эф".
    if (const auto lower = LowerOf(c)) {
        return Arg(Tr("Spoken", "заглавная %1"), LetterName(*lower));
    }
    if (std::string name = LetterName(c); !name.empty()) {
        return name;
    }
    std::string itself;
    AppendUtf8(itself, c);
    return itself;
}

std::optional<SpeakNext> ParseSpeakNext(std::string_view value) {
    if (value == "none") return SpeakNext::kNone;
    if (value == "char") return SpeakNext::kChar;
    if (value == "word") return SpeakNext::kWord;
    return std::nullopt;
}

// For "да, я" in word mode, caret 0 gives "да,", carets 1 and 2 give nothing, 3 names the space
// and 4 names the lone я.
std::string SpokenNext(std::u32string_view text, int cursor, SpeakNext mode) {
    // A caret at the very end is refused too, as no character stands there to index.
    if (mode == SpeakNext::kNone || cursor < 0 || cursor >= static_cast<int>(text.size())) {
        return {};
    }
    const auto at = static_cast<std::size_t>(cursor);
    // Word mode names a space or line end as well, so the learner hears that it has to be typed.
    if (mode == SpeakNext::kChar || EndsWord(text[at])) {
        return SpokenChar(text[at]);
    }
    if (at > 0 && !EndsWord(text[at - 1])) {
        return {};  // inside a word, said at its start
    }
    std::size_t end = at;
    while (end < text.size() && !EndsWord(text[end])) ++end;
    // A word of one character goes by its name, so a dash standing alone is said as a word.
    if (end == at + 1) {
        return SpokenChar(text[at]);
    }
    std::string word;
    // Punctuation touching the word stays in it, since EndsWord knows spaces, tabs and line ends
    // only.
    for (std::size_t i = at; i < end; ++i) AppendUtf8(word, text[i]);
    return word;
}

std::string SpokenWrongKey(char32_t expected) {
    return Arg(Tr("Spoken", "нужно %1"), SpokenChar(expected));
}

std::string SpokenErrorDots(int level, int dots) {
    // The inner call puts in the level and leaves the second place for the number of dots.
    return Arg(Arg(Tr("Spoken", "ошибок %1 из %2 допустимых"), std::to_string(level)),
               std::to_string(dots));
}

std::string SpokenCaption(std::string_view caption) {
    std::string out(caption);
    const auto replace = [&out](std::string_view from, std::string_view to) {
        for (auto at = out.find(from); at != std::string::npos; at = out.find(from, at)) {
            out.replace(at, from.size(), to);
            // Goes on after the inserted text, so a replacement that contains the searched text
            // can't be matched again and loop forever.
            at += to.size();
        }
    };
    // "anna------->урок:1" becomes "anna, урок:1" here and "anna, урок 1" after the next step. The
    // second search text is translated, to match a caption in the interface language.
    replace("------->", ", ");
    replace(Tr("Spoken", "урок:"), Tr("Spoken", "урок "));
    return out;
}
