// Every word a learner types in the course should be a real Russian word in a correct form. The
// check asks hunspell with the ru_RU dictionary (Debian's hunspell-ru). Left out are the texts
// that are not made of dictionary words: the home-row letter groups of lessons 1 and 42 to 44,
// the syllable-split words of lesson 44, the names and abbreviations of lessons 48 to 50, the
// digits of lesson 53 and the fixed closing note of lesson 54.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/courses.h"
#include "support/hunspell.h"
#include "text/cp1251.h"

namespace {

std::vector<int> CheckedLessons() {
    std::vector<int> lessons;
    for (int n = 2; n <= 41; ++n) lessons.push_back(n);
    for (const int n : {45, 46, 47, 51, 52}) lessons.push_back(n);
    return lessons;
}

bool IsLetterOrHyphen(unsigned char c) {
    return c >= 0xC0 || c == 0xA8 || c == 0xB8 || c == '-';  // А..я, Ё, ё
}

// The words of a text in UTF-8: runs of letters and hyphens, without the hyphens that stand
// alone as dashes or open direct speech.
std::vector<std::string> WordsOf(const std::string& cp1251) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < cp1251.size()) {
        while (i < cp1251.size() && !IsLetterOrHyphen(static_cast<unsigned char>(cp1251[i]))) ++i;
        std::size_t j = i;
        while (j < cp1251.size() && IsLetterOrHyphen(static_cast<unsigned char>(cp1251[j]))) ++j;
        std::string word = cp1251.substr(i, j - i);
        while (!word.empty() && word.front() == '-') word.erase(word.begin());
        while (!word.empty() && word.back() == '-') word.pop_back();
        if (!word.empty()) words.push_back(Cp1251ToUtf8(word));
        i = j;
    }
    return words;
}

std::vector<std::string> SplitAtHyphens(const std::string& word) {
    std::vector<std::string> parts;
    std::stringstream in(word);
    for (std::string part; std::getline(in, part, '-');) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

constexpr const char* kInstallHint =
    "the dictionary check needs hunspell with the Russian dictionary ru_RU "
    "(Debian/Ubuntu: apt-get install hunspell hunspell-ru)";

TEST(LessonDictionary, HunspellKnowsRussian) {
    // A known word passes and a home-row group does not: hunspell is there, reads UTF-8 and has
    // the dictionary. Without this the check below could pass on a spell checker that rejects
    // nothing.
    const SpellResult probe = Hunspell({"молоко", "фывавыф"});
    ASSERT_TRUE(probe.ran) << kInstallHint << "\n" << probe.detail;
    EXPECT_EQ(probe.unknown, std::set<std::string>{"фывавыф"}) << kInstallHint;
}

TEST(LessonDictionary, EveryWordIsInTheRussianDictionary) {
    std::map<std::string, std::set<int>> lessonsOf;  // word -> lessons using it
    for (const int n : CheckedLessons()) {
        const std::vector<std::string> words = WordsOf(RussianCourse().Text(n));
        ASSERT_FALSE(words.empty()) << "lesson " << n;
        for (const std::string& w : words) lessonsOf[w].insert(n);
    }
    std::set<std::string> words;
    for (const auto& [word, lessons] : lessonsOf) words.insert(word);

    const SpellResult result = Hunspell(words);
    ASSERT_TRUE(result.ran) << kInstallHint << "\n" << result.detail;

    // A compound rejected whole still passes when each of its parts is a word.
    std::set<std::string> parts;
    for (const std::string& word : result.unknown) {
        for (const std::string& part : SplitAtHyphens(word)) {
            if (part != word) parts.insert(part);
        }
    }
    std::set<std::string> unknownParts;
    if (!parts.empty()) {
        const SpellResult second = Hunspell(parts);
        ASSERT_TRUE(second.ran) << kInstallHint << "\n" << second.detail;
        unknownParts = second.unknown;
    }

    std::ostringstream report;
    int failures = 0;
    for (const auto& [word, lessons] : lessonsOf) {
        const std::vector<std::string> pieces = SplitAtHyphens(word);
        bool known = true;
        for (const std::string& piece : pieces) {
            // A piece printed by the first run is a part hunspell split off and rejected.
            if (piece != word && result.unknown.count(piece)) known = false;
        }
        if (result.unknown.count(word)) {
            known = known && pieces.size() > 1;
            for (const std::string& piece : pieces) {
                known = known && unknownParts.count(piece) == 0;
            }
        }
        if (known) continue;
        ++failures;
        report << "  " << word << " (lesson";
        for (const int n : lessons) report << ' ' << n;
        report << ")\n";
    }
    EXPECT_EQ(failures, 0) << "words unknown to hunspell ru_RU:\n" << report.str();
}

// The English course is for the US layout, so its words are American English, checked with
// hunspell's en_US dictionary. Lesson 1 is home-row letter groups; the closing note of lesson 30
// names the "txt" extension.
TEST(LessonDictionary, EveryEnglishWordIsInTheUsDictionary) {
    std::map<std::string, std::set<int>> lessonsOf;
    for (int n = 2; n <= EnglishCourse().LessonCount(); ++n) {
        const std::string& text = EnglishCourse().Text(n);
        for (std::size_t i = 0; i < text.size();) {
            std::size_t j = i;
            while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
            if (j > i) lessonsOf[text.substr(i, j - i)].insert(n);
            i = j == i ? i + 1 : j;
        }
    }
    lessonsOf.erase("txt");
    std::set<std::string> words;
    for (const auto& [word, lessons] : lessonsOf) words.insert(word);

    const SpellResult result = Hunspell(words, "en_US");
    ASSERT_TRUE(result.ran) << "the check needs hunspell-en-us\n" << result.detail;
    std::ostringstream report;
    for (const std::string& word : result.unknown) {
        report << "  " << word << " (lesson";
        for (const int n : lessonsOf[word]) report << ' ' << n;
        report << ")\n";
    }
    EXPECT_TRUE(result.unknown.empty()) << "words unknown to hunspell en_US:\n" << report.str();
}

}  // namespace
