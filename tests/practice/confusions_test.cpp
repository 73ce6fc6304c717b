// The keys typed in place of others: how they are named, and the drill that puts the two
// letters side by side.
#include "practice/confusions.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fakes/courses.h"
#include "history/history_builders.h"
#include "history/sqlite_run_history.h"
#include "lessons/course.h"
#include "lessons/word_lists.h"
#include "practice/drill.h"
#include "text/cp1251.h"

namespace {

// Checks how records of a wrong key typed for a wanted one become words for the learner and
// material for a drill. The first test hands literal lists to the naming and ranking functions.
// The second goes the long way: synthetic figures are recorded in an in-memory history, PlanDrill
// picks key and confusion from it, and the words of its text are searched for the two letters side
// by side. Letters are compared as CP1251 bytes, so one letter is one char throughout.
unsigned char C(const char* utf8) { return static_cast<unsigned char>(Utf8ToCp1251(utf8)[0]); }

TEST(Confusions, NamedForTheLearnerTheMostFrequentFirstCapitalsAsTheirLetters) {
    const auto o = C("о"), l = C("л"), a = C("а"), O = C("О"), L = C("Л"), e = C("е");
    struct Case {
        const char* what;
        std::vector<Confusion> confusions;
        unsigned char key;
        const char* text;
    };
    // Capitals count for their small letters: 10 for the small pair and 2 for the capital one give
    // 12. The 7 typings of small for capital fold to a letter replacing itself and drop out.
    const Case cases[] = {
        {"two keys", {{o, a, 5}, {o, l, 12}}, o, "вместо «о»: «л» 12 раз, «а» 5"},
        {"capitals add up", {{o, l, 10}, {O, L, 2}, {O, o, 7}}, o, "вместо «о»: «л» 12 раз"},
        {"the word's form follows the first figure",
         {{o, l, 2}, {o, a, 1}},
         o,
         "вместо «о»: «л» 2 раза, «а» 1"},
        {"at most three",
         {{o, l, 4}, {o, a, 3}, {o, e, 2}, {o, ' ', 1}},
         o,
         "вместо «о»: «л» 4 раза, «а» 3, «е» 2"},
        {"the space by its name", {{e, ' ', 21}}, e, "вместо «е»: «пробел» 21 раз"},
        {"another key's confusions only", {{e, l, 3}}, o, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfusionText(c.key, c.confusions), c.text) << c.what;
    // Keys rank by the sum of their confusions: о has 3 + 3 = 6 and goes before е with 5, though 5
    // is the largest single figure. The limit of 2 cuts off а.
    EXPECT_EQ(MostConfusedKeys({{o, l, 3}, {o, a, 3}, {e, l, 5}, {a, o, 1}}, 2),
              (std::vector<unsigned char>{o, e}));
    EXPECT_EQ(TopConfusion(o, {{o, a, 2}, {o, l, 3}}, 3), (Confusion{o, l, 3}));
    // The minimum is asked of one pair, not of the key: 2 and 2 make 4 together, yet neither
    // reaches 3.
    EXPECT_FALSE(TopConfusion(o, {{o, a, 2}, {o, l, 2}}, 3));
}

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Every letter met typed 30 times, `key` missed every third time with `typed` in its place.
RunFigures TypingWithAConfusion(const std::set<unsigned char>& letters, unsigned char key,
                                unsigned char typed) {
    RunCollector collector;
    for (int round = 0; round < 30; ++round) {
        for (const unsigned char c : letters) {
            // Rounds 0, 3, ... 27 miss, ten in all, which is the count the plan must report. Equal
            // times leave misses as the only difference between keys.
            if (c == key && round % 3 == 0) collector.Miss(c, typed);
            collector.Hit(c, 250);
        }
    }
    return collector.Figures();
}

TEST(Confusions, AKeyMostlyTypedAsAnotherGetsTheTwoSideBySideInRealWords) {
    struct Case {
        const Course& course;
        const char* key;
        const char* typed;
    };
    for (const Case& c : {Case{RussianCourse(), "о", "л"}, Case{RussianCourse(), "е", "и"},
                          Case{EnglishCourse(), "e", "r"}}) {
        SqliteRunHistory history(":memory:");
        const int lesson = c.course.LessonCount();
        RunRecord run = DrillRun("Ivan.", 1'765'000'000);
        // Key statistics are asked for by layout, so the run must carry the one its course is
        // typed on.
        run.layout = c.course.TypedOn();
        history.Record(run,
                       TypingWithAConfusion(LettersMet(c.course, lesson), C(c.key), C(c.typed)));
        const DrillPlan plan = PlanDrill(history, "Ivan.", c.course, lesson);
        const std::string what = std::string(c.key) + " as " + c.typed;
        ASSERT_EQ(plan.keys, std::vector<unsigned char>{C(c.key)}) << what;
        ASSERT_EQ(plan.confusions, (std::vector<Confusion>{{C(c.key), C(c.typed), 10}})) << what;
        EXPECT_EQ(DrillKeysText(plan), c.key) << "the caption names the key alone";
        const std::string forth = Utf8ToCp1251(std::string(c.key) + c.typed);
        const std::string back = Utf8ToCp1251(std::string(c.typed) + c.key);
        std::size_t side = 0;
        bool forthSeen = false, backSeen = false;
        const std::vector<std::string> words = WordsOf(plan.text);
        for (const std::string& w : words) {
            EXPECT_FALSE(IsKeptOut(w)) << Cp1251ToUtf8(w);
            forthSeen = forthSeen || w.find(forth) != std::string::npos;
            backSeen = backSeen || w.find(back) != std::string::npos;
            // A word holding both orders counts once.
            if (w.find(forth) != std::string::npos || w.find(back) != std::string::npos) ++side;
        }
        EXPECT_TRUE(forthSeen && backSeen) << what << ": " << Cp1251ToUtf8(plan.text);
        // At least a fifth of the words must hold the pair: 12 of 60, for example.
        EXPECT_GE(side * 5, words.size()) << what << ": " << Cp1251ToUtf8(plan.text);
    }
}

}  // namespace
