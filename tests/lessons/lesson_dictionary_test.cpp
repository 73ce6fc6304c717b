// Every word a learner types in a course should be a real word of its language in a correct
// form: hunspell with the course's dictionary (Debian's hunspell-ru, hunspell-en-us,
// hunspell-uk) says so. Left out are the texts that are not made of dictionary words: in the
// Russian course the home-row letter groups of lessons 1 and 42 to 44, the syllable-split words
// of lesson 44, the names and abbreviations of lessons 48 to 50, the digits of lesson 53 and the
// fixed closing note of lesson 54.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/courses.h"
#include "lessons/course.h"
#include "support/hunspell.h"
#include "text/cp1251.h"

namespace {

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

// How each course is spelt: the hunspell dictionary of its language and the lessons left out
// (letter groups, syllables, names, abbreviations, digits, the closing note), words besides.
struct SpellRule {
    std::string_view course;
    const char* dictionary;
    std::set<int> leftOut;
    std::set<std::string> wordsLeftOut = {};
    bool apostropheInWords = false;  // "м'ята" is one word
};

const SpellRule kSpellRules[] = {
    {"ru", "ru_RU", {1, 42, 43, 44, 48, 49, 50, 53, 54}},
    // The English course is for the US layout, so its words are American English. Lesson 29 is
    // digits; the closing note names the "txt" extension.
    {"en", "en_US", {1, 29}, {"txt"}},
    // Ukrainian lesson 49 is digits alone.
    {"uk", "uk_UA", {1, 49}, {}, true},
};

bool IsWordChar(unsigned char c, bool apostrophe) {
    return Cp1251Lower(c) != Cp1251Upper(c) || c == '-' || (apostrophe && c == '\'');
}

// The words of a text in UTF-8: runs of letters and hyphens (and apostrophes where they belong
// to words), without the hyphens that stand alone as dashes or open direct speech.
std::vector<std::string> SpelledWords(const std::string& cp1251, bool apostrophe) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < cp1251.size()) {
        auto inWord = [&](std::size_t at) {
            return IsWordChar(static_cast<unsigned char>(cp1251[at]), apostrophe);
        };
        while (i < cp1251.size() && !inWord(i)) ++i;
        std::size_t j = i;
        while (j < cp1251.size() && inWord(j)) ++j;
        std::string word = cp1251.substr(i, j - i);
        while (!word.empty() && (word.front() == '-' || word.front() == '\'')) word.erase(0, 1);
        while (!word.empty() && (word.back() == '-' || word.back() == '\'')) word.pop_back();
        if (!word.empty()) words.push_back(Cp1251ToUtf8(word));
        i = j;
    }
    return words;
}

void PrintTo(const SpellRule& rule, std::ostream* os) { *os << rule.course; }

class CourseSpelling : public ::testing::TestWithParam<SpellRule> {};

// Every word a learner types in a course is a real word of its language in a correct form; a
// compound rejected whole still passes when each of its parts is a word.
TEST_P(CourseSpelling, EveryWordIsInItsDictionary) {
    const SpellRule& rule = GetParam();
    const Course* course = CourseById(rule.course);
    if (course == nullptr) GTEST_SKIP() << "no course " << rule.course << " in this build";
    std::map<std::string, std::set<int>> lessonsOf;  // word -> lessons using it
    for (int n = 1; n <= course->LessonCount(); ++n) {
        if (rule.leftOut.count(n) > 0) continue;
        const std::vector<std::string> words =
            SpelledWords(course->Text(n), rule.apostropheInWords);
        ASSERT_FALSE(words.empty()) << "lesson " << n;
        for (const std::string& w : words) {
            if (rule.wordsLeftOut.count(w) == 0) lessonsOf[w].insert(n);
        }
    }
    std::set<std::string> words;
    for (const auto& [word, lessons] : lessonsOf) words.insert(word);

    const SpellResult result = Hunspell(words, rule.dictionary);
    ASSERT_TRUE(result.ran) << "the check needs hunspell with " << rule.dictionary << "\n"
                            << result.detail;
    std::set<std::string> parts;
    for (const std::string& word : result.unknown) {
        for (const std::string& part : SplitAtHyphens(word)) {
            if (part != word) parts.insert(part);
        }
    }
    std::set<std::string> unknownParts;
    if (!parts.empty()) {
        const SpellResult second = Hunspell(parts, rule.dictionary);
        ASSERT_TRUE(second.ran) << second.detail;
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
    EXPECT_EQ(failures, 0) << "words unknown to hunspell " << rule.dictionary << ":\n"
                           << report.str();
}

INSTANTIATE_TEST_SUITE_P(EveryCourse, CourseSpelling, ::testing::ValuesIn(kSpellRules),
                         [](const ::testing::TestParamInfo<SpellRule>& info) {
                             return std::string(info.param.course);
                         });

TEST(CourseSpelling, EveryCourseHasItsDictionary) {
    for (int i = 0; i < CourseCount(); ++i) {
        bool found = false;
        for (const SpellRule& rule : kSpellRules) found = found || rule.course == CourseAt(i).Id();
        EXPECT_TRUE(found) << CourseAt(i).Id() << " needs a row in kSpellRules";
    }
}

}  // namespace
