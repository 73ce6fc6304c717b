// The drill on the weak keys, typed like a lesson.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/form_fixture.h"
#include "history/drill.h"
#include "history/sqlite_run_history.h"
#include "lessons/lesson_texts.h"

namespace {

// A profile on lesson 20 signed in at start, with a history of its own.
struct DrillRun : FormFixture {
    SqliteRunHistory store{":memory:"};
    DrillRun() {
        history = &store;
        WriteFile(settingsPath(),
                  "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=20\n"
                  "SpeedSetings=1\nErrorSetings=30\n");
        Start();
    }
    // Runs in which every letter of lesson 20 went well but "ж", missed one time in three.
    void MissZhOften() {
        RunRecord run;
        run.finishedAt = 1'765'000'000;
        run.profileKey = "Ivan.";
        run.source = {SourceKind::kLesson, RussianCourse().Name(), 19, {}};
        run.characters = 400;
        run.durationMs = 120'000;
        run.outcome = RunOutcome::kPassed;
        RunFigures figures;
        for (const unsigned char c : LettersMet(RussianCourse(), 20)) {
            CharFigures f;
            f.expected = c;
            f.tally = {60, c == W("ж")[0] ? 30u : 1u, 60 * 250, 60};
            figures.chars.push_back(f);
        }
        store.Record(run, figures);
    }
};

TEST(DrillRun, TooLittleHistorySaysHowMuchMoreTypingIsNeeded) {
    DrillRun f;
    const std::string before = f.memo.text;
    f.form->TrainWeakKeys();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find(W("наберите ещё около")), std::string::npos);
    EXPECT_EQ(f.memo.text, before) << "the lesson stays up";
}

// Without the spelling dictionary the drill says so and is made of the course's words; with
// no word to make it of, the message says why rather than asking for "0" more characters.
TEST(DrillRun, WithoutTheDictionaryTheCoursesWordsAreUsedAndTheLearnerIsTold) {
    DrillRun f;
    f.MissZhOften();
    const std::string missing = f.dir / "no-dictionaries";
    const DrillPlan plan = PlanDrill(f.store, "Ivan.", RussianCourse(), 20, missing);
    ASSERT_FALSE(plan.text.empty());
    const std::vector<std::string> course = CourseWords(RussianCourse(), 20);
    std::istringstream in(plan.text);
    for (std::string w; in >> w;) {
        EXPECT_NE(std::find(course.begin(), course.end(), w), course.end()) << Cp1251ToUtf8(w);
    }
    const std::string notice = DrillNotice(plan);
    EXPECT_NE(notice.find(missing + "/ru_RU.dic"), std::string::npos) << notice;
    EXPECT_NE(notice.find("hunspell-ru"), std::string::npos) << notice;
    EXPECT_NE(notice.find("только из слов"), std::string::npos) << notice;

    DrillPlan none = plan;  // weak keys, but no word holds them
    none.text.clear();
    EXPECT_EQ(DrillNotice(none).find("наберите"), std::string::npos) << DrillNotice(none);
    EXPECT_NE(DrillNotice(none).find("не составить"), std::string::npos);
    none.keys.clear();  // too little history
    EXPECT_NE(DrillNotice(none).find("наберите ещё около"), std::string::npos);
    EXPECT_EQ(DrillNotice(PlanDrill(f.store, "Ivan.", RussianCourse(), 20)), "")
        << "the dictionary is installed";
}

TEST(DrillRun, ADrillIsTypedAndJudgedLikeALessonAndLeavesTheLessonAlone) {
    DrillRun f;
    f.MissZhOften();
    f.form->TrainWeakKeys();
    const std::string drill = f.memo.text;
    EXPECT_EQ(drill, PlanDrill(f.store, "Ivan.", RussianCourse(), 20).text);
    EXPECT_EQ(f.window.caption, W("Ivan------->работа над ошибками"));
    EXPECT_TRUE(f.form->run().loaded.IsDrill());
    // A stop puts the drill back, not the lesson.
    f.Type(static_cast<unsigned char>(drill[0]));
    f.form->StopClick();
    EXPECT_EQ(f.memo.text, drill);
    // Too slow: judged and failed, the same drill again.
    f.TypeText(drill, 5000);
    EXPECT_EQ(f.dialogs.messages.back(),
              W("Очень жаль, но ваша скорость печати меньше 51 зн. Попробуйте еще раз"));
    EXPECT_EQ(f.memo.text, drill);
    // Passed: the lesson is put back up, and the profile is still on it.
    f.TypeText(drill, 50);
    EXPECT_EQ(f.memo.text, LessonText(20));
    EXPECT_EQ(f.window.caption, W("Ivan------->урок:20"));
    EXPECT_EQ(TIniFile(f.settingsPath()).ReadInteger("Ivan.", "Lesson", 0), 20);
    const auto drills = f.store.Runs("Ivan.", {RunFilter::Kind::kDrills, 0});
    ASSERT_EQ(drills.size(), 3u);
    EXPECT_EQ(drills[0].outcome, RunOutcome::kStopped);
    EXPECT_EQ(drills[1].outcome, RunOutcome::kFailed);
    EXPECT_EQ(drills[2].outcome, RunOutcome::kPassed);
    EXPECT_EQ(drills[2].source.kind, SourceKind::kDrill);
}

TEST(DrillRun, WithoutAProfileThereIsNoHistoryToDrillFrom) {
    FormFixture f;
    SqliteRunHistory store(":memory:");
    f.history = &store;
    WriteFile(f.settingsPath(), "[ROOT]\nfirst=1\n");
    f.Start();
    f.form->TrainWeakKeys();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find(W("зайдите под своим именем")), std::string::npos);
}

}  // namespace
