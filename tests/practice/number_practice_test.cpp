// The practice of the number row and of each layout's signs.
#include "practice/number_practice.h"

#include <gtest/gtest.h>

#include <set>

#include "keyboard/layout.h"
#include "text/cp1251.h"

namespace {

TEST(NumberPractice, EveryLayoutGetsNumbersInRealFormsAndItsSignsInSentences) {
    struct Case {
        const char* layout;
        std::vector<const char*> forms;  // pieces the digit lesson holds, UTF-8
        const char* signs;               // signs its sign lesson holds at least, UTF-8
    };
    const Case cases[] = {
        {"ru", {" году", " кг", " руб.", "дом № "}, ".,:;!?№%\"()"},
        {"ua", {" році", " кг", " грн", "будинок № "}, ".,:;!?№()"},
        {"us", {"in ", " kg", "$", "/"}, ".,:;!?#$%&@\"()'"},
        {"us-dvorak", {"in ", " kg", "$", "/"}, ".,:;!?#$%&@\"()'"},
        {"us-colemak", {"in ", " kg", "$", "/"}, ".,:;!?#$%&@\"()'"},
    };
    for (const Case& c : cases) {
        const Layout layout = *LayoutById(c.layout);
        for (const std::uint64_t seed : {0u, 1u, 7u}) {
            const std::string what = std::string(c.layout) + " seed " + std::to_string(seed);
            const std::string digits = MakeDigitLesson(layout, seed);
            const std::string signs = MakeSignLesson(layout, seed);
            for (const std::string* text : {&digits, &signs}) {
                EXPECT_GE(text->size(), kNumberPracticeLength) << what;
                EXPECT_LE(text->size(), kNumberPracticeLength + 60) << what;
                for (const char ch : *text) {
                    EXPECT_TRUE(ch == ' ' || KeyFor(layout, static_cast<unsigned char>(ch)))
                        << what << ": the layout has no key for "
                        << Cp1251ToUtf8(std::string(1, ch));
                }
            }
            std::set<char> digitsSeen;
            std::size_t digitCount = 0;
            for (const char ch : digits) {
                if (ch >= '0' && ch <= '9') {
                    digitsSeen.insert(ch);
                    ++digitCount;
                }
            }
            EXPECT_EQ(digitsSeen.size(), 10u) << what << ": " << Cp1251ToUtf8(digits);
            EXPECT_GE(digitCount * 3, digits.size()) << what << ": a third digits at least";
            for (const char* form : c.forms) {
                EXPECT_NE(digits.find(Utf8ToCp1251(form)), std::string::npos)
                    << what << ": " << form << " in " << Cp1251ToUtf8(digits);
            }
            for (const char sign : Utf8ToCp1251(c.signs)) {
                EXPECT_NE(signs.find(sign), std::string::npos)
                    << what << ": " << Cp1251ToUtf8(std::string(1, sign)) << " in "
                    << Cp1251ToUtf8(signs);
            }
            EXPECT_NE(MakeDigitLesson(layout, seed + 1), digits) << what;
        }
    }
    // The Russian layout's signs: "." and "," on the slash key, "№", ";" and ":" on the digits.
    const std::string ru = LayoutSigns(*LayoutById("ru"));
    for (const char sign : Utf8ToCp1251(".,№;:")) {
        EXPECT_NE(ru.find(sign), std::string::npos) << Cp1251ToUtf8(std::string(1, sign));
    }
}

}  // namespace
