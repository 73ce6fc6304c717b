// The practice of the number row and of each layout's signs.
#include "practice/number_practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fakes/courses.h"
#include "history/history_builders.h"
#include "history/sqlite_run_history.h"
#include "keyboard/layout.h"
#include "lessons/course.h"
#include "practice/adaptive_lesson.h"
#include "practice/drill.h"
#include "text/cp1251.h"

namespace {

// Checks the practice texts built around digits and signs, first straight from the two lesson
// makers and then through the planners that choose them. The planner tests hold no real typing: a
// RunCollector is fed made-up hits, its figures go into an in-memory history, and PlanDrill or
// PlanAdaptive reads them back, so a run has to be recorded before a plan is asked for. What kind
// of text came out is told by the share of digits: a third or more means numbers, less means
// sentences or letters. Texts are in Windows-1251, one byte a character, while the expectations
// are written in UTF-8 and converted before comparing.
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
            // Both texts must keep the same length bounds: never shorter than
            // kNumberPracticeLength, and at most 60 bytes over it.
            for (const std::string* text : {&digits, &signs}) {
                EXPECT_GE(text->size(), kNumberPracticeLength) << what;
                EXPECT_LE(text->size(), kNumberPracticeLength + 60) << what;
                for (const char ch : *text) {
                    // The cast matters because Cyrillic letters in Windows-1251 lie above 0x7F and
                    // are negative where char is signed. The space is let through without asking
                    // KeyFor.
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
            // Multiplying keeps the share in whole numbers: a text of 300 bytes needs at least 100
            // digits, and spaces and units count towards the 300.
            EXPECT_GE(digitCount * 3, digits.size()) << what << ": a third digits at least";
            for (const char* form : c.forms) {
                EXPECT_NE(digits.find(Utf8ToCp1251(form)), std::string::npos)
                    << what << ": " << form << " in " << Cp1251ToUtf8(digits);
            }
            // The signs are converted before the loop, since "№" is three bytes in UTF-8 and would
            // otherwise be looked up in pieces.
            for (const char sign : Utf8ToCp1251(c.signs)) {
                EXPECT_NE(signs.find(sign), std::string::npos)
                    << what << ": " << Cp1251ToUtf8(std::string(1, sign)) << " in "
                    << Cp1251ToUtf8(signs);
            }
            // The neighbouring seed must give another text, so seeds 0, 1 and 7 are compared with
            // 1, 2 and 8.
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

namespace {

// Every letter met typed 30 times at 250 ms, and the digits and "№" as often, `slow` at 600 ms.
RunFigures TypingWithASlowSign(const std::set<unsigned char>& letters, unsigned char slow) {
    RunCollector collector;
    // A set, so that a character is hit once a round even if it is both among the letters and in
    // the added string.
    std::set<unsigned char> keys = letters;
    for (const char c : std::string("0123456789") + Utf8ToCp1251("№")) {
        keys.insert(static_cast<unsigned char>(c));
    }
    for (int round = 0; round < 30; ++round) {
        // No misses are recorded, so time alone can make a key weak: 600 ms against 250 ms is 2.4
        // times as slow, and the 30 rounds give each key 30 timed hits.
        for (const unsigned char c : keys) collector.Hit(c, c == slow ? 600 : 250);
    }
    return collector.Figures();
}

TEST(NumberPractice, AWeakDigitOrSignWithNoWeakLetterGetsADrillOfNumbersOrSentences) {
    struct Case {
        const char* slow;
        bool numbers;  // a drill of numbers, else of sentences
    };
    for (const Case& c : {Case{"7", true}, Case{"№", false}}) {
        SqliteRunHistory history(":memory:");
        const Course& course = RussianCourse();
        // The last lesson serves both LettersMet and PlanDrill, so the typed letters and the plan
        // rest on the same point of the course.
        const int lesson = course.LessonCount();
        RunRecord run = DrillRun("Ivan.", 1'765'000'000);
        const auto slow = static_cast<unsigned char>(Utf8ToCp1251(c.slow)[0]);
        history.Record(run, TypingWithASlowSign(LettersMet(course, lesson), slow));
        const DrillPlan plan = PlanDrill(history, "Ivan.", course, lesson);
        // Exact equality also shows that none of the evenly typed letters, nor another digit or
        // sign, was taken for weak.
        EXPECT_EQ(plan.keys, std::vector<unsigned char>{slow}) << c.slow;
        EXPECT_EQ(DrillKeysText(plan), c.slow);
        EXPECT_NE(plan.text.find(static_cast<char>(slow)), std::string::npos) << c.slow;
        const std::size_t digits = static_cast<std::size_t>(std::count_if(
            plan.text.begin(), plan.text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
        // The comparison is of two booleans, so it works both ways: the drill for "7" must reach a
        // third of digits and the one for "№" must stay below it.
        EXPECT_EQ(digits * 3 >= plan.text.size(), c.numbers) << Cp1251ToUtf8(plan.text);
    }
}

}  // namespace

namespace {

// Once every letter is unlocked and typed at the target, the adaptive lessons turn to the
// number row and the signs two times in three; before that, never.
TEST(NumberPractice, AdaptiveLessonsPractiseDigitsAndSignsOnceTheLettersAreAtTheTarget) {
    const Course& course = RussianCourse();
    const std::string order = CourseLetterOrder(course);
    const AdaptiveTarget target{100, 5};
    for (const bool atTarget : {true, false}) {
        // A new history for each pass, so that the count of runs starts again from nothing.
        SqliteRunHistory history(":memory:");
        std::vector<AdaptiveState::Beyond> seen;
        // Each turn records one run before planning, so the plans are made with one, two and three
        // runs on record.
        for (int n = 0; n < 3; ++n) {
            RunCollector collector;
            for (int round = 0; round < 40; ++round) {
                for (const char c : order) {
                    // 150 ms a hit is 400 hits a minute and 900 ms is about 67, one on each side
                    // of the target's 100.
                    collector.Hit(static_cast<unsigned char>(c), atTarget ? 150 : 900);
                }
            }
            history.Record(DrillRun("Ivan.", 1'765'000'000 + n * 600), collector.Figures());
            // Passing the full length of the letter order is what makes every letter unlocked.
            const AdaptiveState state =
                PlanAdaptive(history, "Ivan.", course, static_cast<int>(order.size()), target);
            seen.push_back(state.beyond);
            const std::size_t digits = static_cast<std::size_t>(
                std::count_if(state.text.begin(), state.text.end(),
                              [](char ch) { return ch >= '0' && ch <= '9'; }));
            // Holds the text to the state reported with it: dense in digits exactly when the state
            // says kDigits, so texts for signs and for letters must both stay under a third.
            EXPECT_EQ(digits * 3 >= state.text.size(),
                      state.beyond == AdaptiveState::Beyond::kDigits)
                << Cp1251ToUtf8(state.text);
        }
        using B = AdaptiveState::Beyond;
        // The seed is the number of runs: 1, 2, 3.
        EXPECT_EQ(seen, atTarget ? (std::vector<B>{B::kDigits, B::kSigns, B::kLetters})
                                 : (std::vector<B>{B::kLetters, B::kLetters, B::kLetters}));
    }
}

}  // namespace
