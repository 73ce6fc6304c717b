// Practice chosen from the window: the number row and signs (F8), two languages (F9).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fakes/form_fixture.h"
#include "fakes/layouts.h"
#include "history/sqlite_run_history.h"
#include "keyboard/char_map.h"
#include "keyboard/typing_hint.h"
#include "practice/mixed_text.h"
#include "practice/number_practice.h"

namespace {

// A profile on lesson 20 signed in at start, the target 50 cpm and 30 % errors allowed.
struct PracticeRun : FormFixture {
    SqliteRunHistory store{":memory:"};
    explicit PracticeRun(const std::string& profile =
                             "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=20\n"
                             "SpeedSetings=50\nErrorSetings=30\n") {
        history = &store;
        WriteFile(settingsPath(), profile);
        Start();
    }
    const std::string& Text() const { return form->run().loaded.drill; }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// F8 gives the number row first, then the signs, in turns, whether passed or failed; a stop
// puts the same text back; every run is kept as a drill and the profile's lesson stays.
TEST(PracticeRun, DigitsAndSignsComeInTurnsAndMoveNoLesson) {
    PracticeRun f;
    f.form->NumberPracticeClick();
    ASSERT_TRUE(f.form->run().loaded.IsPractice());
    const std::string digits = f.Text();
    EXPECT_EQ(f.window.caption, "Ivan------->цифры");
    EXPECT_GE(std::count_if(digits.begin(), digits.end(), IsDigit), 40) << digits;

    f.Type(static_cast<unsigned char>(digits[0]));
    f.form->StopClick();
    EXPECT_EQ(f.Text(), digits);
    EXPECT_EQ(f.window.caption, "Ivan------->цифры");

    f.TypeText(digits, 50);
    EXPECT_NE(f.dialogs.messages.back().find("Упражнение выполнено."), std::string::npos)
        << f.dialogs.messages.back();
    const std::string signs = f.Text();
    EXPECT_EQ(f.window.caption, "Ivan------->знаки");
    const std::string layoutSigns = LayoutSigns(RuLayout());
    EXPECT_GE(std::count_if(signs.begin(), signs.end(),
                            [&](char c) { return layoutSigns.find(c) != std::string::npos; }),
              15)
        << signs;

    f.TypeText(signs, 5000);  // too slow: failed, and still the next text of the turn
    EXPECT_NE(f.dialogs.messages.back().find("Попробуйте еще раз"), std::string::npos)
        << f.dialogs.messages.back();
    EXPECT_EQ(f.window.caption, "Ivan------->цифры");
    EXPECT_NE(f.Text(), digits) << "another text each time";

    const auto drills = f.store.Runs("Ivan.", {RunFilter::Kind::kDrills, 0});
    ASSERT_EQ(drills.size(), 3u);
    EXPECT_EQ(drills[0].outcome, RunOutcome::kStopped);
    EXPECT_EQ(drills[1].outcome, RunOutcome::kPassed);
    EXPECT_EQ(drills[2].outcome, RunOutcome::kFailed);
    EXPECT_EQ(TIniFile(f.settingsPath()).ReadInteger("Ivan.", "Lesson", 0), 20);
}

// On the English course the signs are the US layout's; without a profile the practice runs as
// well and only the title says what it is.
TEST(PracticeRun, TheSignsAreTheCoursesLayoutsAndNoProfileIsNeeded) {
    PracticeRun english(
        "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nCourse=en\nEnLesson=12\n");
    english.form->NumberPracticeClick();
    english.TypeText(english.Text(), 50);
    const std::string signs = english.Text();
    EXPECT_EQ(signs.find_first_of(LayoutSigns(UsLayout())) != std::string::npos, true);
    for (const char c : signs) {
        EXPECT_TRUE(KeyFor(UsLayout(), static_cast<unsigned char>(c)))
            << "not on the US keys: " << c;
    }

    PracticeRun nobody("[ROOT]\nfirst=1\n");
    nobody.form->MixedTextClick();
    EXPECT_TRUE(nobody.dialogs.messages.empty());
    EXPECT_TRUE(nobody.form->run().loaded.IsPractice());
    EXPECT_EQ(nobody.window.caption, "TAPPALUNDO 1.0------->русский и английский");
}

// On the Ukrainian course the mixed text is Ukrainian with English.
TEST(PracticeRun, TheUkrainianCourseMixesUkrainianWithEnglish) {
    PracticeRun f("[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nCourse=uk\nUkLesson=3\n");
    f.form->MixedTextClick();
    EXPECT_EQ(f.window.caption, "Ivan------->украинский и английский");
    const std::string text = f.Text();
    EXPECT_EQ(text.find_first_of(W("ыэъё")), std::string::npos) << Cp1251ToUtf8(text);
    EXPECT_NE(text.find_first_of(W("іїє")), std::string::npos) << Cp1251ToUtf8(text);
    EXPECT_GE(LanguageChanges(text).size(), 10u) << Cp1251ToUtf8(text);
}

// A text of both languages typed with the layout switched at each change: the marks follow the
// layout; a key typed in the old layout at a change is a wrong key with the layout hint; the
// history keeps each change and its time, the wrong key's time in it.
TEST(PracticeRun, AMixedTextIsTypedWithTheLayoutSwitchedAtEachChange) {
    PracticeRun f;
    f.form->MixedTextClick();
    const std::string text = f.Text();
    EXPECT_EQ(f.window.caption, "Ivan------->русский и английский");
    const std::vector<std::size_t> changes = LanguageChanges(text);
    ASSERT_GE(changes.size(), 4u) << text;
    const auto latin = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const std::size_t firstLetter = text.find_first_not_of(" 0123456789.,:;!?-()\"'");
    f.layout.layout = latin(text[firstLetter]) ? UsLayout() : RuLayout();
    std::size_t wrongAt = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool change = std::find(changes.begin(), changes.end(), i) != changes.end();
        if (change) {
            const Layout other = latin(text[i]) ? UsLayout() : RuLayout();
            if (wrongAt == 0 && other == UsLayout()) {
                // The second language's first key, still in the first's layout.
                wrongAt = i;
                const std::optional<KeyForChar> key = KeyFor(other, c);
                ASSERT_TRUE(key);
                f.Type(CharOf(f.layout.layout, key->key, key->shifted), 300);
                EXPECT_EQ(f.hints.shown.back(), SwitchTo(UsLayout())) << i;
                EXPECT_TRUE(f.hints.showing);
            }
            f.layout.layout = other;
            f.clock.Advance(800);  // the switch itself
        }
        f.Type(c, 100);
        if (change && i == wrongAt) {
            EXPECT_FALSE(f.hints.showing) << "gone at the right key";
        }
    }
    ASSERT_NE(wrongAt, 0u) << "no change to English: " << text;
    ASSERT_FALSE(f.dialogs.messages.empty());
    EXPECT_NE(f.dialogs.messages.back().find("Упражнение выполнено."), std::string::npos)
        << f.dialogs.messages.back();
    EXPECT_NE(f.Text(), text) << "a new text is up";

    const auto drills = f.store.Runs("Ivan.", {RunFilter::Kind::kDrills, 0});
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_EQ(drills[0].errors, 1);
    const KeyTally switches = f.store.Switches("Ivan.", std::nullopt);
    EXPECT_EQ(switches.hits, changes.size());
    ASSERT_EQ(switches.timedHits, changes.size());
    // Each from the last letter of one language: 100 ms a key between, the switch's 800 ms, and
    // the wrong key's 300 ms in the one change where it came.
    std::uint64_t want = 300;
    for (const std::size_t at : changes) {
        std::size_t last = at - 1;
        while (!latin(text[last]) && Cp1251Upper(static_cast<unsigned char>(text[last])) ==
                                         Cp1251Lower(static_cast<unsigned char>(text[last]))) {
            --last;
        }
        want += (at - last) * 100 + 800;
    }
    EXPECT_EQ(switches.timeMs, want);
}

}  // namespace
