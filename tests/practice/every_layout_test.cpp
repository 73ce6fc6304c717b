// What every layout file is held to, and the drills and adaptive lessons made on each layout
// that a course's language is typed on (Dvorak and Colemak for the English course, from its
// word list, their home rows first). A layout file added to data/layouts/ is checked here.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fakes/courses.h"
#include "fakes/layouts.h"
#include "history/history_builders.h"
#include "history/run_collector.h"
#include "history/sqlite_run_history.h"
#include "keyboard/char_map.h"
#include "lessons/course.h"
#include "lessons/word_lists.h"
#include "practice/adaptive_lesson.h"
#include "practice/drill.h"
#include "text/cp1251.h"

namespace {

// Checks layout tables, then the lesson planning built on them. The parameterised tests run once
// per layout index and look only at the layout's own data: characters, legends, home keys and
// letter order. The later tests loop over the course and layout pairs from OtherLayoutsOfCourses,
// put invented figures or none into an in-memory history, and compare the resulting plan with the
// layout's letter order. The two halves meet in that order: its first letters must be the home
// row, which the drill and adaptive tests build on.
constexpr KeyPanel kHomeRow[] = {KeyPanel::keya, KeyPanel::keys, KeyPanel::keyd, KeyPanel::keyf,
                                 KeyPanel::keyj, KeyPanel::keyk, KeyPanel::keyl, KeyPanel::keytz};

std::string Utf8(unsigned char c) { return Cp1251ToUtf8(std::string(1, static_cast<char>(c))); }

// The parameter is an index for LayoutAt, not a Layout, so the suite can be instantiated over a
// plain integer range.
class EveryLayout : public ::testing::TestWithParam<int> {
  protected:
    Layout layout() const { return LayoutAt(GetParam()); }
    const LayoutData& data() const { return DataOf(layout()); }
};

TEST_P(EveryLayout, EachCharacterHasOneKeyAndALetterItsCapitalOnIt) {
    std::set<unsigned char> typed;
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        const LayoutKey& key = data().keys[i];
        const std::string name = KeyPanels()[i].name;
        // Zero means the key types nothing in that state and may repeat. Both states share one
        // set, so a key with the same character plain and shifted fails too.
        for (const unsigned char c : {key.plain, key.shifted}) {
            if (c != 0) {
                EXPECT_TRUE(typed.insert(c).second) << name << ": " << Utf8(c) << " twice";
            }
        }
        // A character that changes under Cp1251Upper is a lower-case letter; digits and
        // punctuation stay as they are and may have anything on Shift.
        if (key.plain != 0 && Cp1251Upper(key.plain) != key.plain) {
            EXPECT_EQ(key.shifted, Cp1251Upper(key.plain)) << name;
        }
        // Space, Return and keys that type nothing fall at or below the space character, so they
        // need neither legend nor Shift.
        if (key.plain > ' ') {
            EXPECT_FALSE(data().legends[i].empty()) << name << " types but bears no legend";
            EXPECT_TRUE(key.leftShift || key.rightShift) << name << " takes a Shift";
        }
    }
    for (const char c : std::string("0123456789 \r")) {
        EXPECT_TRUE(KeyFor(layout(), static_cast<unsigned char>(c))) << int(c);
    }
    // Both names must lead back to this layout, so two layouts sharing an id or a first xkb name
    // fail here.
    EXPECT_EQ(LayoutForXkb(data().xkb.front()), layout());
    EXPECT_EQ(LayoutById(data().id), layout());
}

TEST_P(EveryLayout, TheHomeRowRestsInTheHomeColourAndLeadsTheLetterOrder) {
    std::string home;
    for (const KeyPanel key : kHomeRow) {
        const LayoutKey& k = data().Key(key);
        // Punctuation on a home key is skipped, as with the semicolon on the US layout, which is
        // why seven letters are enough below.
        if (Cp1251Upper(k.plain) != k.plain) {
            EXPECT_TRUE(k.home) << InfoOf(key).name;
            home += static_cast<char>(k.plain);
        }
    }
    EXPECT_GE(home.size(), 7u);
    const std::string order = LayoutLetterOrder(layout());
    // Sets are compared, so the home letters may come in any sequence among themselves, but no
    // other letter may precede them.
    EXPECT_EQ(std::set<char>(order.begin(), order.begin() + static_cast<long>(home.size())),
              std::set<char>(home.begin(), home.end()));
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayout, ::testing::Range(0, LayoutCount()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // A copy is altered because test names take only letters, digits and
                             // underscores: us-dvorak becomes us_dvorak.
                             std::string id = DataOf(LayoutAt(info.param)).id;
                             for (char& c : id) c = c == '-' ? '_' : c;
                             return id;
                         });

// Where each layout puts the characters that tell it apart.
TEST(EveryLayout, TheNewLayoutsPutTheirCharactersWhereXkbDoes) {
    struct Case {
        const char* xkb;
        const char* c;  // UTF-8
        KeyPanel key;
        bool shifted;
    };
    for (const Case& c : {
             Case{"ua", "і", KeyPanel::keys, false},
             Case{"ua", "Ї", KeyPanel::keyrs, true},
             Case{"ua", "є", KeyPanel::keykv, false},
             Case{"ua", "ґ", KeyPanel::keyln, false},
             Case{"ua", "'", KeyPanel::keyopostrof, false},
             Case{"ua", "ж", KeyPanel::keytz, false},
             Case{"us(dvorak)", "s", KeyPanel::keytz, false},
             Case{"us(dvorak)", "o", KeyPanel::keys, false},
             Case{"us(dvorak)", "\"", KeyPanel::keyq, true},
             Case{"us(dvorak)", "z", KeyPanel::keyrn, false},
             Case{"us(colemak)", "s", KeyPanel::keyd, false},
             Case{"us(colemak)", "o", KeyPanel::keytz, false},
             Case{"us(colemak)", "K", KeyPanel::keyn, true},
         }) {
        const auto layout = LayoutForXkb(c.xkb);
        ASSERT_TRUE(layout) << c.xkb;
        // A letter such as і is two bytes in UTF-8 but one in CP1251, so the first byte is the
        // whole character.
        const auto key = KeyFor(*layout, static_cast<unsigned char>(Utf8ToCp1251(c.c)[0]));
        ASSERT_TRUE(key) << c.xkb << " " << c.c;
        EXPECT_EQ(key->key, c.key) << c.xkb << " " << c.c;
        EXPECT_EQ(key->shifted, c.shifted) << c.xkb << " " << c.c;
    }
    // A character the layout lacks must give no key at all.
    EXPECT_EQ(KeyFor(*LayoutForXkb("ua"), Utf8ToCp1251("ы")[0]), std::nullopt);
}

// The layouts a course's language is typed on besides its own, with the course.
std::vector<std::pair<const Course*, Layout>> OtherLayoutsOfCourses() {
    std::vector<std::pair<const Course*, Layout>> found;
    for (int c = 0; c < CourseCount(); ++c) {
        for (int l = 0; l < LayoutCount(); ++l) {
            const Course& course = CourseAt(c);
            // LayoutToTeach gives back the layout asked for only if the course can be taught on
            // it; otherwise the answer differs, as English asked for on the Russian layout yields
            // the US one. The course's own layout is left out first.
            if (LayoutAt(l) != course.TypedOn() &&
                LayoutToTeach(course, LayoutAt(l)) == LayoutAt(l)) {
                found.emplace_back(&course, LayoutAt(l));
            }
        }
    }
    return found;
}

TEST(EveryLayout, DvorakAndColemakAreTaughtFromTheEnglishCourse) {
    std::set<std::string> ids;
    for (const auto& [course, layout] : OtherLayoutsOfCourses()) {
        if (course->Id() == "en") ids.insert(DataOf(layout).id);
    }
    // This also keeps the loops below from passing on an empty list.
    EXPECT_EQ(ids, (std::set<std::string>{"us-colemak", "us-dvorak"}));
    EXPECT_EQ(LayoutToTeach(EnglishCourse(), RuLayout()), UsLayout());
}

// A run on the layout of every letter met, each 30 times; `weak` missed one time in three.
RunFigures TypingOn(Layout layout, const std::set<unsigned char>& letters, unsigned char weak) {
    RunCollector collector;
    for (int round = 0; round < 30; ++round) {
        for (const unsigned char c : letters) {
            // Rounds 0, 3 and so on to 27 give 10 misses beside 30 hits. The other letters get the
            // same hits and timing with no miss, so only the misses single out the weak one.
            if (c == weak && round % 3 == 0) collector.Miss(c, '#', layout);
            collector.Hit(c, 250, layout);
        }
    }
    return collector.Figures(layout);
}

TEST(EveryLayout, ADrillOnAnotherLayoutOfTheLanguageIsMadeFromItsOwnFigures) {
    for (const auto& [course, layout] : OtherLayoutsOfCourses()) {
        const std::string what = course->Id() + " on " + DataOf(layout).id;
        // A fresh in-memory database for each pair keeps one layout's figures out of the next.
        SqliteRunHistory history(":memory:");
        const int lesson = course->LessonCount();
        const std::set<unsigned char> letters = LettersMet(*course, lesson);
        // The third letter of the order lies in the home row. It must be among the letters met, or
        // TypingOn would never miss it.
        const unsigned char weak = static_cast<unsigned char>(LayoutLetterOrder(layout)[2]);
        RunRecord run = DrillRun("Ivan.", 1'765'000'000);
        run.layout = layout;
        history.Record(run, TypingOn(layout, letters, weak));
        const DrillPlan plan = PlanDrill(history, "Ivan.", *course, lesson, layout);
        EXPECT_EQ(plan.layout, layout) << what;
        ASSERT_EQ(plan.keys, std::vector<unsigned char>{weak}) << what;
        EXPECT_NE(plan.text.find(static_cast<char>(weak)), std::string::npos) << what;
        // With no layout given, the plan is for the course's own, and figures recorded on another
        // layout must not count there.
        EXPECT_TRUE(PlanDrill(history, "Ivan.", *course, lesson).keys.empty())
            << what << ": the course's own layout has no figures";
    }
}

TEST(EveryLayout, AdaptiveLessonsOnAnotherLayoutUnlockItsHomeRowFirst) {
    for (const auto& [course, layout] : OtherLayoutsOfCourses()) {
        const std::string what = course->Id() + " on " + DataOf(layout).id;
        SqliteRunHistory history(":memory:");
        const AdaptiveState state = PlanAdaptive(history, "Ivan.", *course, 0, {120, 3}, layout);
        EXPECT_EQ(state.layout, layout) << what;
        EXPECT_EQ(state.order, LayoutLetterOrder(layout)) << what;
        ASSERT_FALSE(state.text.empty()) << what;
        // The unlocked count is a prefix length: 7 would mean the first seven letters of the
        // order.
        const std::string unlocked =
            state.order.substr(0, static_cast<std::size_t>(state.unlocked));
        for (const char c : state.text) {
            if (c != ' ') {
                EXPECT_NE(unlocked.find(c), std::string::npos) << what << ": " << c;
            }
        }
        // Another layout gets its own id, such as en-us-dvorak, while the course's own layout
        // keeps the bare course id.
        EXPECT_EQ(AdaptiveCourseId(*course, layout), course->Id() + "-" + DataOf(layout).id);
    }
    EXPECT_EQ(AdaptiveCourseId(EnglishCourse(), UsLayout()), "en");
}

}  // namespace
