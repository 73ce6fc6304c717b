// Adaptive lessons typed like a drill, one after another, unlocking letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fakes/courses.h"
#include "fakes/form_fixture.h"
#include "history/sqlite_run_history.h"
#include "practice/adaptive_lesson.h"
#include "practice/drill.h"

namespace {

// A profile on lesson 1 signed in at start, the target 100 cpm, 30 % errors allowed (or
// `errorPercent`).
struct AdaptiveRun : FormFixture {
    SqliteRunHistory store{":memory:"};
    std::string order = CourseLetterOrder(RussianCourse());
    explicit AdaptiveRun(int errorPercent = 30) {
        history = &store;
        WriteFile(settingsPath(),
                  "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=1\n"
                  "SpeedSetings=50\nErrorSetings=" +
                      std::to_string(errorPercent) + "\n");
        Start();
    }
    // Types the text up, 100 ms a key, but `slow` (when given) only 5 s after the key before,
    // with a wrong key before every `missEvery`-th character (none for 0).
    void TypeUp(const std::string& text, char slow = 0, std::size_t missEvery = 0) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (missEvery != 0 && i % missEvery == missEvery - 1 && text[i] != ' ') Type('#');
            const bool beforeSlow = i + 1 < text.size() && slow != 0 && text[i + 1] == slow;
            Type(static_cast<unsigned char>(text[i]), beforeSlow ? 5000 : 100);
        }
    }
    int Stored() const { return TIniFile(settingsPath()).ReadInteger("Ivan.", "AdaptiveRu", 0); }
    std::string Caption(int unlocked) const {
        return "Ivan------->адаптивный урок: " + Cp1251ToUtf8(order.substr(0, unlocked)) +
               ", дальше: " + Cp1251ToUtf8(order.substr(unlocked, 1));
    }
};

// The last line of the latest message box.
std::string LastLine(const FormFixture& f) {
    const std::string& m = f.dialogs.messages.back();
    return m.substr(m.rfind('\n') + 1);
}

std::size_t CountOf(const std::string& text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

TEST(AdaptiveRun, ThreeLessonsUnlockLettersAndALetterThatFallsBackGetsMore) {
    AdaptiveRun f;
    f.form->AdaptiveLessonClick();
    const std::string first = f.memo.text;
    EXPECT_TRUE(f.form->run().loaded.IsAdaptive());
    EXPECT_EQ(f.window.caption, f.Caption(6));
    ASSERT_TRUE(f.adaptive.showing);
    EXPECT_EQ(f.adaptive.shown.back().letters.size(), 6u);
    EXPECT_EQ(first.find_first_not_of(f.order.substr(0, 6) + " "), std::string::npos) << first;

    // A stop puts the same lesson back.
    f.Type(static_cast<unsigned char>(first[0]));
    f.form->StopClick();
    EXPECT_EQ(f.memo.text, first);
    EXPECT_EQ(f.window.caption, f.Caption(6));

    // Typed well: passed, but "ж" comes in two words only, six times each: the seventh
    // letter waits for it, and the next lesson differs.
    f.TypeUp(first);
    EXPECT_EQ(f.dialogs.messages.back().rfind("Хорошо: Урок выполнен.", 0), 0u);
    EXPECT_EQ(LastLine(f), "Следующую букву «" + Cp1251ToUtf8(f.order.substr(6, 1)) + "» держит: " +
                               Cp1251ToUtf8(f.order.substr(4, 1)) + ": набрана 18 раз из 30.");
    EXPECT_EQ(f.Stored(), 6);
    EXPECT_NE(f.memo.text, first);

    // Typed well again: the seventh letter unlocks and is stored.
    f.TypeUp(f.memo.text);
    EXPECT_EQ(f.dialogs.messages.back().rfind("Хорошо: Урок выполнен.", 0), 0u);
    EXPECT_EQ(LastLine(f), "Открыта новая буква: " + Cp1251ToUtf8(f.order.substr(6, 1)) + ".");
    EXPECT_EQ(f.Stored(), 7);
    EXPECT_EQ(f.adaptive.shown.back().newlyUnlocked, static_cast<unsigned char>(f.order[6]));
    EXPECT_EQ(f.window.caption, f.Caption(7));
    const std::string second = f.memo.text;
    EXPECT_NE(second.find(f.order[6]), std::string::npos) << second;

    // Slow on the first letter: nothing unlocks, and that letter gets more of the next lesson.
    f.TypeUp(second, f.order[0]);
    // The result box says which letter holds the next one back, and why.
    // (its speed depends on how often the lesson's words hold it)
    const std::string held = LastLine(f);
    const std::string heldBy = "Следующую букву «" + Cp1251ToUtf8(f.order.substr(7, 1)) +
                               "» держит: " + Cp1251ToUtf8(f.order.substr(0, 1)) + ": ";
    EXPECT_EQ(held.rfind(heldBy, 0), 0u) << held;
    EXPECT_TRUE(held.ends_with(" зн/мин при нужных 100.")) << held;
    EXPECT_EQ(f.Stored(), 7);
    EXPECT_EQ(f.adaptive.shown.back().newlyUnlocked, 0);
    EXPECT_FALSE(f.adaptive.shown.back().letters.front().reached);
    const std::string third = f.memo.text;
    EXPECT_GT(CountOf(third, f.order[0]), CountOf(second, f.order[0]));

    // Caught up: the eighth letter unlocks.
    f.TypeUp(third);
    EXPECT_EQ(f.Stored(), 8);
    EXPECT_EQ(f.window.caption, f.Caption(8));
    // Each letter unlocked is kept with its time.
    const auto openings = ProfileStore(f.settingsPath()).AdaptiveOpenings("Ivan.", "ru");
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[0].count, 7);
    EXPECT_EQ(openings[1].count, 8);
    EXPECT_GT(openings[1].at, openings[0].at);
    EXPECT_EQ(openings[1].at, f.clock.UtcSeconds());

    // Recorded as practice; the course lesson never moved.
    EXPECT_EQ(f.store.Runs("Ivan.", {RunFilter::Kind::kDrills, 0}).size(), 5u);
    EXPECT_EQ(TIniFile(f.settingsPath()).ReadInteger("Ivan.", "Lesson", 0), 1);
    // Another text hides the strip.
    f.form->StopClick();
    f.form->NextCourseClick();
    EXPECT_FALSE(f.adaptive.showing);
}

// 3 % errors allowed; a miss about every 70th key (1.4 %): a letter every lesson or two.
TEST(AdaptiveRun, AnAccurateLearnerUnlocksALetterEveryLessonOrTwo) {
    AdaptiveRun f(3);
    f.form->AdaptiveLessonClick();
    for (int lesson = 0; lesson < 6; ++lesson) {
        f.TypeUp(f.memo.text, 0, 70);
        EXPECT_EQ(f.dialogs.messages.back().rfind("Хорошо: Урок выполнен.", 0), 0u) << lesson;
    }
    EXPECT_GE(f.Stored(), 6 + 3);
}

TEST(AdaptiveRun, WithoutAProfileThereIsNoAdaptiveLesson) {
    FormFixture f;
    SqliteRunHistory store(":memory:");
    f.history = &store;
    WriteFile(f.settingsPath(), "[ROOT]\nfirst=1\n");
    f.Start();
    f.form->AdaptiveLessonClick();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find("зайдите под своим именем"), std::string::npos);
    EXPECT_FALSE(f.adaptive.showing);
}

}  // namespace
