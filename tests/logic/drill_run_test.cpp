// The drill on the weak keys, typed like a lesson.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fakes/courses.h"
#include "fakes/form_fixture.h"
#include "history/sqlite_run_history.h"
#include "lessons/course.h"
#include "practice/drill.h"
#include "text/cp1251.h"

namespace {

// A run of every letter `course` has brought in up to `lesson`, typed 60 times each in the
// course's layout: `weak` missed `misses` times, the others once.
void RecordLessonRun(SqliteRunHistory& store, const Course& course, int lesson, unsigned char weak,
                     std::uint32_t misses) {
    RunRecord run;
    run.finishedAt = 1'765'000'000;
    run.profileKey = "Ivan.";
    run.source = {SourceKind::kLesson, course.Name(), lesson - 1, {}};
    run.characters = 400;
    run.durationMs = 120'000;
    run.outcome = RunOutcome::kPassed;
    run.layout = course.TypedOn();
    RunFigures figures;
    figures.layout = course.TypedOn();
    for (const unsigned char c : LettersMet(course, lesson)) {
        figures.chars.push_back({c, {60, c == weak ? misses : 1u, 60 * 250, 60}, {}});
    }
    store.Record(run, figures);
}

// A profile on lesson 20 signed in at start, with a history of its own.
struct DrillRun : FormFixture {
    SqliteRunHistory store{":memory:"};
    explicit DrillRun(const std::string& course = "") {
        history = &store;
        WriteFile(settingsPath(),
                  "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=20\n" + course +
                      "SpeedSetings=1\nErrorSetings=30\n");
        Start();
    }
    // Runs in which every letter of lesson 20 went well but "ж", missed one time in three.
    void MissZhOften() { Record(W("ж")[0], 30); }
    // Runs in which every letter went alike.
    void TypeEvenly() { Record(0, 1); }
    // A run of every letter of lesson 20, `weak` missed `misses` times in 60, the others once.
    void Record(unsigned char weak, std::uint32_t misses) {
        RecordLessonRun(store, RussianCourse(), 20, weak, misses);
    }
};

TEST(DrillRun, TooLittleHistorySaysHowMuchMoreTypingIsNeeded) {
    DrillRun f;
    const std::string before = f.memo.text;
    f.form->TrainWeakKeys();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find("наберите ещё около"), std::string::npos);
    EXPECT_EQ(f.memo.text, before) << "the lesson stays up";
}

// Each plan without a drill tells why, and asks for more typing only when that is the reason.
TEST(DrillRun, APlanWithoutADrillSaysWhy) {
    struct Case {
        const char* what;
        DrillPlan plan;
        const char* says;
    };
    DrillPlan history;
    history.moreTypingNeeded = 350;
    DrillPlan even;
    even.noneWeak = true;
    DrillPlan noWords;
    noWords.keys = {static_cast<unsigned char>(W("ъ")[0])};
    DrillPlan drill = noWords;
    drill.text = W("съел объём");
    const Case cases[] = {
        {"too little history", history, "наберите ещё около 350 знаков"},
        {"no key clearly weak", even, "Слабых клавиш не видно"},
        {"no word for the keys", noWords, "нет слов на слабые клавиши (ъ)"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(DrillNotice(c.plan).find(c.says), std::string::npos)
            << c.what << ": " << DrillNotice(c.plan);
    }
    EXPECT_EQ(DrillNotice(drill), "");
}

// A learner whose keys all go alike gets the message and no drill; the lesson stays up.
TEST(DrillRun, WithNoKeyClearlyWeakTheLearnerIsToldAndNoDrillIsPutUp) {
    DrillRun f;
    f.TypeEvenly();
    const std::string before = f.memo.text;
    f.form->TrainWeakKeys();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find("Слабых клавиш не видно"), std::string::npos);
    EXPECT_EQ(f.memo.text, before);
    EXPECT_EQ(f.window.caption, "Ivan------->урок:20");
}

TEST(DrillRun, ADrillIsTypedAndJudgedLikeALessonAndLeavesTheLessonAlone) {
    DrillRun f;
    f.MissZhOften();
    f.form->TrainWeakKeys();
    const std::string drill = f.memo.text;
    EXPECT_EQ(drill, PlanDrill(f.store, "Ivan.", RussianCourse(), 20).text);
    // The caption names the keys the drill works on.
    EXPECT_EQ(f.window.caption, "Ivan------->работа над ошибками: ж");
    EXPECT_TRUE(f.form->run().loaded.IsDrill());
    // A stop puts the drill back, not the lesson.
    f.Type(static_cast<unsigned char>(drill[0]));
    f.form->StopClick();
    EXPECT_EQ(f.memo.text, drill);
    EXPECT_EQ(f.window.caption, "Ivan------->работа над ошибками: ж");
    // Too slow: judged and failed, the same drill again.
    f.TypeText(drill, 5000);
    EXPECT_EQ(f.dialogs.messages.back(),
              "Очень жаль, но ваша скорость печати меньше 51 зн. Попробуйте еще раз");
    EXPECT_EQ(f.memo.text, drill);
    EXPECT_EQ(f.window.caption, "Ivan------->работа над ошибками: ж");
    // Passed: the lesson is put back up, and the profile is still on it.
    f.TypeText(drill, 50);
    EXPECT_EQ(f.memo.text, RussianCourse().Text(20));
    EXPECT_EQ(f.window.caption, "Ivan------->урок:20");
    EXPECT_EQ(TIniFile(f.settingsPath()).ReadInteger("Ivan.", "Lesson", 0), 20);
    const auto drills = f.store.Runs("Ivan.", {RunFilter::Kind::kDrills, 0});
    ASSERT_EQ(drills.size(), 3u);
    EXPECT_EQ(drills[0].outcome, RunOutcome::kStopped);
    EXPECT_EQ(drills[1].outcome, RunOutcome::kFailed);
    EXPECT_EQ(drills[2].outcome, RunOutcome::kPassed);
    EXPECT_EQ(drills[2].source.kind, SourceKind::kDrill);
}

// "Ж" missed before every capital, the small "ж" typed well: one key, weak by its misses in
// either case, as the statistics count it.
TEST(DrillRun, MissesOnACapitalMakeItsKeyWeak) {
    DrillRun f;
    for (int run = 0; run < 2; ++run) {
        f.TypeEvenly();
        RunRecord record;
        record.finishedAt = 1'765'000'100 + run;
        record.profileKey = "Ivan.";
        record.source = {SourceKind::kLesson, RussianCourse().Name(), 20, {}};
        record.characters = 100;
        record.durationMs = 30'000;
        record.outcome = RunOutcome::kFailed;
        RunFigures figures;
        figures.chars.push_back(
            {static_cast<unsigned char>(W("Ж")[0]), {20, 10, 20 * 300, 20}, {}});
        f.store.Record(record, figures);
    }
    f.form->TrainWeakKeys();
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages[0];
    EXPECT_EQ(f.window.caption, "Ivan------->работа над ошибками: ж");
}

// A profile on the English course that typed Russian last drills its English keys, from the
// figures of the US layout.
TEST(DrillRun, TheDrillIsOfTheCourseLayoutWhateverWasTypedLast) {
    DrillRun f("Course=en\nEnLesson=12\n");
    RecordLessonRun(f.store, EnglishCourse(), 12, 'k', 20);
    f.MissZhOften();  // later, in the Russian layout
    f.form->TrainWeakKeys();
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages[0];
    EXPECT_EQ(f.window.caption, "Ivan------->работа над ошибками: k");
    EXPECT_EQ(f.memo.text.find(W("ж")[0]), std::string::npos) << f.memo.text;
}

TEST(DrillRun, WithoutAProfileThereIsNoHistoryToDrillFrom) {
    FormFixture f;
    SqliteRunHistory store(":memory:");
    f.history = &store;
    WriteFile(f.settingsPath(), "[ROOT]\nfirst=1\n");
    f.Start();
    f.form->TrainWeakKeys();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find("зайдите под своим именем"), std::string::npos);
}

// F3 and --print-drill give one drill: from the course the profile is on (here the English
// one, early on, with the Russian lesson elsewhere) and its lesson there.
TEST(DrillRun, TheCommandLinePrintsTheDrillF3Gives) {
    SqliteRunHistory store{":memory:"};
    FormFixture f;
    f.history = &store;
    WriteFile(f.settingsPath(),
              "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=2\nCourse=en\n"
              "EnLesson=4\nSpeedSetings=1\nErrorSetings=30\n");
    RecordLessonRun(store, EnglishCourse(), 4, 'e', 30);
    f.Start();
    f.form->TrainWeakKeys();
    ASSERT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front();
    // As the program's command line asks, with the Russian course for a profile naming none.
    const PrintedDrill printed = DrillForStartProfile(f.settingsPath(), &store, RussianCourse());
    ASSERT_TRUE(printed.ok) << printed.text;
    EXPECT_EQ(printed.text, Cp1251ToUtf8(f.memo.text));
}

}  // namespace
