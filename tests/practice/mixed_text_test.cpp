// Texts that mix Russian and English words, typed with the layout switched at each change.
#include "practice/mixed_text.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "keyboard/layout.h"
#include "lessons/word_lists.h"
#include "text/cp1251.h"

namespace {

// Russian with English, and Ukrainian with English for the Ukrainian layout: every word from
// the two lists or from our sentences, none kept out, none of the other Cyrillic language.
TEST(MixedText, RealWordsOfBothListsNoneUnfitAndTheLanguageChangingOften) {
    struct Case {
        const char* layout;
        const char* onlyOthers;  // letters the other Cyrillic language has and this one lacks
        const char* caption;
    };
    const Case cases[] = {{"ru", "іїєґ", "русский и английский"},
                          {"ua", "ыэъё", "украинский и английский"}};
    const std::vector<std::string>& en = CommonWords(*LayoutById("us"));
    const std::set<std::string> english(en.begin(), en.end());
    for (const Case& c : cases) {
        const Layout cyrillic = *LayoutById(c.layout);
        ASSERT_EQ(MixedTextLayout(cyrillic), cyrillic) << c.layout;
        EXPECT_EQ(MixedTextCaption(cyrillic), c.caption);
        ASSERT_FALSE(MixedSentences(cyrillic).empty()) << c.layout;
        const std::vector<std::string>& list = CommonWords(cyrillic);
        const std::set<std::string> words(list.begin(), list.end());
        std::set<std::string> ours;
        for (const std::string& s : MixedSentences(cyrillic)) {
            std::istringstream in(s);
            for (std::string w; in >> w;) ours.insert(w);
        }
        for (const std::uint64_t seed : {0u, 1u, 2u, 3u, 99u}) {
            const std::string text = MakeMixedText(cyrillic, seed);
            const std::string what =
                std::string(c.layout) + " seed " + std::to_string(seed) + ": " + Cp1251ToUtf8(text);
            EXPECT_GE(text.size(), kMixedTextLength) << what;
            EXPECT_EQ(text.find_first_of(Utf8ToCp1251(c.onlyOthers)), std::string::npos) << what;
            std::istringstream in(text);
            std::size_t count = 0;
            for (std::string w; in >> w; ++count) {
                EXPECT_FALSE(IsKeptOut(w)) << what;
                EXPECT_TRUE(words.count(w) || english.count(w) || ours.count(w))
                    << Cp1251ToUtf8(w) << " is no listed word: " << what;
            }
            // A change of language every three words at least.
            EXPECT_GE(LanguageChanges(text).size() * 3, count) << what;
            // No sentence of ours twice in one text.
            for (const std::string& s : MixedSentences(cyrillic)) {
                const std::size_t first = text.find(s);
                EXPECT_TRUE(first == std::string::npos ||
                            text.find(s, first + 1) == std::string::npos)
                    << Cp1251ToUtf8(s) << " twice: " << what;
            }
            EXPECT_NE(MakeMixedText(cyrillic, seed + 1), text);
        }
    }
    // A Latin layout's learner mixes Russian in, as the Russian course's does.
    EXPECT_EQ(MixedTextLayout(*LayoutById("us-dvorak")), *LayoutById("ru"));
}

TEST(MixedText, TheLanguageChangesAtTheFirstLetterOfTheOtherAlphabet) {
    struct Case {
        const char* text;
        std::vector<std::size_t> changes;  // byte positions in Windows-1251
    };
    const Case cases[] = {
        {"откройте файл README.md", {14}},
        {"файл README.md открыт", {5, 15}},
        {"версия Qt 6.4", {7}},
        {"Qt 6.4 вышла", {7}},
        {"только русский", {}},
        {"a б c", {2, 4}},
        {"файл README.md їжак", {5, 15}},  // a Ukrainian word from its first letter
        {"Enter і все", {6}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageChanges(Utf8ToCp1251(c.text)), c.changes) << c.text;
    }
}

}  // namespace
