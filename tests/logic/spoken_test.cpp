/*
 * Checks the Russian phrases built for speech: the name of a character, what stands at the cursor,
 * why a key was wrong, and a window caption. The tests compare whole strings, so rewording a
 * phrase means changing it here too. Causes of layout hints are built with SwitchTo from the
 * Russian and US layouts, and one hint without a phrase of its own is compared with HintText.
 */
#include "keyboard/spoken.h"

#include <gtest/gtest.h>

#include "fakes/layouts.h"
#include "keyboard/typing_hint.h"

namespace {

TEST(SpokenChar, NamesLettersByNameAndSignsByWord) {
    struct Case {
        char32_t c;
        const char* spoken;
    };
    const Case cases[] = {
        {U'а', "а"},
        {U'в', "вэ"},
        {U'й', "и краткое"},
        {U'ё', "ё"},
        {U'я', "я"},
        {U'ф', "эф"},
        {U'Ф', "заглавная эф"},
        {U'Ё', "заглавная ё"},
        {U'ъ', "твёрдый знак"},
        {U'ь', "мягкий знак"},
        {U'j', "j"},
        {U'J', "заглавная j"},
        {U' ', "пробел"},
        {U',', "запятая"},
        {U'.', "точка"},
        {U'\n', "Enter"},
        {U'\r', "Enter"},
        {U'\t', "Tab"},
        {U'—', "тире"},
        {U'«', "открывающая кавычка"},
        {U'7', "7"},
    };
    for (const auto& c : cases) {
        // The code point is printed as a number, which also identifies tabs and line breaks that
        // would not show in a failure message.
        EXPECT_EQ(SpokenChar(c.c), c.spoken) << static_cast<unsigned>(c.c);
    }
}

TEST(SpokenNext, SaysTheCharacterOrTheWordAtItsStart) {
    // Щ is at 0, the first space at 2, the comma at 5, к at 7, and the length is 11, so cursors 11
    // and -1 are both outside and give an empty string. In word mode cursor 1 is inside «Щи» and
    // gives nothing, while 3 gives «да,» with its comma attached.
    const std::u32string text = U"Щи да, каша";
    struct Case {
        SpeakNext mode;
        int cursor;
        const char* spoken;
    };
    const Case cases[] = {
        {SpeakNext::kChar, 0, "заглавная ща"},
        {SpeakNext::kChar, 2, "пробел"},
        {SpeakNext::kChar, 5, "запятая"},
        {SpeakNext::kWord, 0, "Щи"},
        {SpeakNext::kWord, 1, ""},
        {SpeakNext::kWord, 2, "пробел"},
        {SpeakNext::kWord, 3, "да,"},
        {SpeakNext::kWord, 7, "каша"},
        {SpeakNext::kNone, 0, ""},
        {SpeakNext::kChar, 11, ""},
        {SpeakNext::kChar, -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpokenNext(text, c.cursor, c.mode), c.spoken) << c.cursor;
    }
    EXPECT_EQ(SpokenNext(U"a b", 2, SpeakNext::kWord), "b");  // a one-letter word is named
}

TEST(SpeakNextSetting, ReadsItsThreeValuesAndNothingElse) {
    EXPECT_EQ(ParseSpeakNext("none"), SpeakNext::kNone);
    EXPECT_EQ(ParseSpeakNext("char"), SpeakNext::kChar);
    EXPECT_EQ(ParseSpeakNext("word"), SpeakNext::kWord);
    // An empty value is not read as kNone, so a caller can tell a missing setting from an explicit
    // "none". Matching is case-sensitive.
    EXPECT_EQ(ParseSpeakNext(""), std::nullopt);
    EXPECT_EQ(ParseSpeakNext("Char"), std::nullopt);
}

TEST(SpokenMessages, AreShortAndSayTheCause) {
    EXPECT_EQ(SpokenWrongKey(U'в'), "нужно вэ");
    EXPECT_EQ(SpokenWrongKey(U' '), "нужно пробел");
    EXPECT_EQ(HintCause(TypingHint::kCapsLockOn), "включён Caps Lock");
    EXPECT_EQ(HintCause(SwitchTo(RuLayout())), "русская раскладка выключена");
    EXPECT_EQ(HintCause(SwitchTo(UsLayout())), "английская раскладка выключена");
    EXPECT_EQ(HintCause(TypingHint::kSignInOrOpenFile), HintText(TypingHint::kSignInOrOpenFile));
    EXPECT_EQ(HintCause(TypingHint::kNone), "");
    EXPECT_EQ(SpokenErrorDots(7, 20), "ошибок 7 из 20 допустимых");
    // The arrow becomes a comma and the colon before the lesson number a space; a caption with
    // neither passes unchanged.
    EXPECT_EQ(SpokenCaption("anna------->урок:1"), "anna, урок 1");
    EXPECT_EQ(SpokenCaption("anna------->English, урок:3"), "anna, English, урок 3");
    EXPECT_EQ(SpokenCaption("TAPPALUNDO"), "TAPPALUNDO");
}

}  // namespace
