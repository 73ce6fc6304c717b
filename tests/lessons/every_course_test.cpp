// What every course is held to, whatever its language: each lesson typeable on the course's
// layout and fitting its slot, the home row first, each letter brought in with enough strokes
// to learn it, and no word unfit for a learner. A course file added to data/courses/ is
// checked here without a line of its own; a row below only tightens or eases a course.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "keyboard/char_map.h"
#include "lessons/course.h"
#include "lessons/course_file.h"
#include "lessons/word_lists.h"
#include "text/cp1251.h"

namespace {

struct CourseRule {
    std::string_view id;
    std::size_t minLength = 1;  // of a judged lesson, in Windows-1251 bytes
    std::size_t maxLength = kLessonSlotSize - 1;
    std::size_t maxClosing = kLessonSlotSize - 1;  // of the closing note
    std::string_view shownEarly = {};  // letters shown once ahead of the lesson that drills them
};

constexpr CourseRule kRules[] = {
    {"ru", 423, 469, 99, "с"},
    {"en", 423, 469, 99, {}},
};

// A drill gives a letter at least this many strokes in the lesson that brings it in.
constexpr std::size_t kMinStrokesOfANewLetter = 10;

CourseRule RuleOf(const Course& course) {
    for (const CourseRule& rule : kRules) {
        if (rule.id == course.Id()) return rule;
    }
    return CourseRule{course.Id()};
}

bool IsLetter(unsigned char c) { return Cp1251Lower(c) != Cp1251Upper(c); }

std::string Utf8(unsigned char c) { return Cp1251ToUtf8(std::string(1, static_cast<char>(c))); }

class EveryCourse : public ::testing::TestWithParam<int> {
  protected:
    const Course& course() const { return CourseAt(GetParam()); }
    CourseRule rule() const { return RuleOf(course()); }
};

TEST_P(EveryCourse, EachLessonIsOneParagraphThatFitsItsSlot) {
    ASSERT_GE(course().LessonCount(), 2) << "lessons and a closing note";
    for (int n = 1; n <= course().LessonCount(); ++n) {
        const std::string& text = course().Text(n);
        ASSERT_FALSE(text.empty()) << n;
        EXPECT_NE(text.front(), ' ') << n;
        EXPECT_EQ(text.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << n;
        EXPECT_LE(text.size() + 1, kLessonSlotSize) << n;
        if (course().IsLast(n)) {
            EXPECT_LE(text.size(), rule().maxClosing);
        } else {
            EXPECT_GE(text.size(), rule().minLength) << n;
            EXPECT_LE(text.size(), rule().maxLength) << n;
        }
    }
}

TEST_P(EveryCourse, EveryCharacterHasAKeyOnTheCoursesLayout) {
    for (int n = 1; n <= course().LessonCount(); ++n) {
        for (const char b : course().Text(n)) {
            const unsigned char c = static_cast<unsigned char>(b);
            EXPECT_TRUE(KeyFor(course().TypedOn(), c).has_value())
                << "lesson " << n << ": " << Utf8(c) << " (" << int(c) << ") has no key";
        }
    }
}

TEST_P(EveryCourse, TheFirstLessonIsTheHomeRow) {
    static const std::set<KeyPanel> home = {KeyPanel::keya, KeyPanel::keys, KeyPanel::keyd,
                                            KeyPanel::keyf, KeyPanel::keyj, KeyPanel::keyk,
                                            KeyPanel::keyl, KeyPanel::keytz};
    std::set<KeyPanel> struck;
    for (const char b : course().Text(1)) {
        if (b == ' ') continue;
        const auto key = KeyFor(course().TypedOn(), static_cast<unsigned char>(b));
        ASSERT_TRUE(key.has_value());
        EXPECT_TRUE(home.count(key->key) > 0) << Utf8(static_cast<unsigned char>(b));
        struck.insert(key->key);
    }
    EXPECT_EQ(struck, home) << "all eight home keys";
}

// A letter is brought in by the first lesson that shows it (or, for one shown early, the next)
// and struck there often enough to be learnt; the closing note brings nothing in.
TEST_P(EveryCourse, EachLetterIsBroughtInWithEnoughStrokes) {
    const std::string early = Utf8ToCp1251(rule().shownEarly);
    std::map<unsigned char, int> seen;  // lower-case letter: lessons that showed it so far
    for (int n = 1; n < course().LessonCount(); ++n) {
        std::map<unsigned char, std::size_t> strokes;
        for (const char b : course().Text(n)) {
            const unsigned char c = static_cast<unsigned char>(b);
            if (IsLetter(c)) ++strokes[Cp1251Lower(c)];
        }
        for (const auto& [letter, count] : strokes) {
            const bool isEarly = early.find(static_cast<char>(letter)) != std::string::npos;
            const int before = seen[letter]++;
            if (before == 0 && isEarly) {
                EXPECT_EQ(count, 1u) << Utf8(letter) << " shown early in lesson " << n;
            } else if (before == 0 || (before == 1 && isEarly)) {
                EXPECT_GE(count, kMinStrokesOfANewLetter)
                    << Utf8(letter) << " brought in by lesson " << n;
            }
        }
    }
    for (const char b : early) {
        EXPECT_GE(seen[static_cast<unsigned char>(b)], 2) << Utf8(static_cast<unsigned char>(b));
    }
}

// No lesson holds a word of the unfit list, in any case or form, nor one kept out of learners'
// texts as unsuitable for children.
TEST_P(EveryCourse, NoLessonHoldsAnUnfitWord) {
    // Each run of letters, and each word between spaces with its marks taken away ("don't").
    auto check = [](int n, const std::string& word) {
        if (word.empty()) return;
        EXPECT_FALSE(IsUnfit(word)) << "lesson " << n << ": " << Cp1251ToUtf8(word);
        EXPECT_FALSE(IsUnsuitable(word))
            << "lesson " << n << ", unsuitable: " << Cp1251ToUtf8(word);
    };
    for (int n = 1; n <= course().LessonCount(); ++n) {
        std::string run;
        std::string bare;
        for (const char b : course().Text(n) + " ") {
            const unsigned char c = static_cast<unsigned char>(b);
            if (IsLetter(c)) {
                run += static_cast<char>(Cp1251Lower(c));
                bare += static_cast<char>(Cp1251Lower(c));
                continue;
            }
            check(n, run);
            run.clear();
            if (c == ' ') {
                check(n, bare);
                bare.clear();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Courses, EveryCourse, ::testing::Range(0, CourseCount()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return CourseAt(info.param).Id();
                         });

TEST(EveryCourseRules, NameOnlyCoursesThereAre) {
    for (const CourseRule& rule : kRules) EXPECT_NE(CourseById(rule.id), nullptr) << rule.id;
}

}  // namespace
