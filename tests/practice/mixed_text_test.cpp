// Texts that mix Russian and English words, typed with the layout switched at each change.
#include "practice/mixed_text.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "keyboard/layout.h"
#include "lessons/word_lists.h"
#include "text/cp1251.h"

namespace {

TEST(MixedText, RealWordsOfBothListsNoneUnfitAndTheLanguageChangingOften) {
    const std::vector<std::string>& ru = CommonWords(*LayoutById("ru"));
    const std::vector<std::string>& en = CommonWords(*LayoutById("us"));
    const std::set<std::string> words(ru.begin(), ru.end());
    const std::set<std::string> english(en.begin(), en.end());
    std::set<std::string> ours;
    for (const std::string& s : MixedSentences()) {
        std::istringstream in(s);
        for (std::string w; in >> w;) ours.insert(w);
    }
    for (const std::uint64_t seed : {0u, 1u, 2u, 3u, 99u}) {
        const std::string text = MakeMixedText(seed);
        const std::string what = "seed " + std::to_string(seed) + ": " + Cp1251ToUtf8(text);
        EXPECT_GE(text.size(), kMixedTextLength) << what;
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
        for (const std::string& s : MixedSentences()) {
            const std::size_t first = text.find(s);
            EXPECT_TRUE(first == std::string::npos || text.find(s, first + 1) == std::string::npos)
                << Cp1251ToUtf8(s) << " twice: " << what;
        }
        EXPECT_NE(MakeMixedText(seed + 1), text);
    }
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageChanges(Utf8ToCp1251(c.text)), c.changes) << c.text;
    }
}

}  // namespace
