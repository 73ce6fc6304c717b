// Every run that ends goes into the history, as what was typed and how it ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "fakes/courses.h"
#include "fakes/form_fixture.h"
#include "fakes/layouts.h"
#include "history/sqlite_run_history.h"
#include "history/waiting_runs.h"
#include "text/number_format.h"

namespace {

// A profile on `lesson` signed in at start, recording into a history of its own.
struct Recording : FormFixture {
    SqliteRunHistory store{":memory:"};
    explicit Recording(int lesson = 1, const std::string& extra = "") {
        history = &store;
        WriteFile(settingsPath(), "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=" +
                                      std::to_string(lesson) + "\nSpeedSetings=1\n" + extra);
        Start();
    }
    std::vector<RunRecord> Runs() const { return store.Runs("Ivan.", {}); }
    void TypeRest(std::uint32_t msEach = 100) {
        const std::string text = memo.text;
        for (std::size_t i = static_cast<std::size_t>(form->run().cursor); i < text.size(); ++i) {
            Type(static_cast<unsigned char>(text[i]), msEach);
        }
    }
};

TEST(RunRecording, JudgedLessonsAreRecordedAsTheLessonTypedWithTheirFigures) {
    Recording f(1);
    f.Type(static_cast<unsigned char>(f.memo.text[0]));
    f.Type('#');  // one wrong key
    f.TypeRest();
    f.clock.Advance(1000);
    f.Type(static_cast<unsigned char>(f.memo.text[0]), 1);  // lesson 2, too slow at the end
    f.clock.Advance(3'600'000);
    f.TypeRest(10);
    const auto runs = f.Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].source.lesson, 1);
    EXPECT_EQ(runs[0].source.kind, SourceKind::kLesson);
    EXPECT_EQ(runs[0].source.course, f.form->course().Name());
    EXPECT_EQ(runs[0].outcome, RunOutcome::kPassed);
    EXPECT_EQ(runs[0].characters, static_cast<int>(RussianCourse().Text(1).size()));
    EXPECT_EQ(runs[0].errors, 1);
    EXPECT_EQ(runs[0].errorPercent, CutNumber(100.0 / runs[0].characters));
    EXPECT_EQ(runs[0].durationMs, 100 * (runs[0].characters + 1) - 100);
    EXPECT_EQ(runs[0].speedCpm, CutNumber(runs[0].characters * 60000.0 / runs[0].durationMs));
    EXPECT_EQ(runs[0].layout, RuLayout());
    EXPECT_EQ(runs[1].source.lesson, 2) << "recorded as the lesson typed, not the one put up next";
    EXPECT_EQ(runs[1].outcome, RunOutcome::kFailed);
    ASSERT_TRUE(runs[1].finishedAt);
    EXPECT_GT(*runs[1].finishedAt, *runs[0].finishedAt);
    // The wrong key is a miss of the character that was due.
    const auto keys = f.store.KeyStatistics("Ivan.", RuLayout(), std::nullopt);
    const unsigned char second = static_cast<unsigned char>(RussianCourse().Text(1)[1]);
    std::uint64_t misses = 0;
    for (const KeyStats& k : keys) misses += k.ch == second ? k.tally.misses : 0;
    EXPECT_EQ(misses, 1u);
}

TEST(RunRecording, EveryWayARunEndsIsRecordedAsSuch) {
    {
        Recording f(3, "ErrorSetings=0\n");  // the first wrong key reaches the limit
        f.Type(static_cast<unsigned char>(f.memo.text[0]));
        f.Type('#');
        ASSERT_EQ(f.Runs().size(), 1u);
        EXPECT_EQ(f.Runs()[0].outcome, RunOutcome::kErrorLimit);
        EXPECT_EQ(f.Runs()[0].errors, 1) << "counted before the limit sets the count back";
    }
    {
        Recording f(3);
        f.Type(static_cast<unsigned char>(f.memo.text[0]));
        f.form->StopClick();
        f.Type(static_cast<unsigned char>(f.memo.text[0]));  // a new run
        f.form->FormKeyDown(16);  // a Shift alone starts nothing new: the run goes on
        f.form->StopClick();
        const auto runs = f.Runs();
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].outcome, RunOutcome::kStopped);
        EXPECT_EQ(runs[0].characters, 1);
    }
    {
        Recording f(3);
        f.form->FormKeyDown(16);  // Shift starts a run; nothing typed
        f.form->StopClick();
        EXPECT_TRUE(f.Runs().empty()) << "a run with nothing typed is not kept";
    }
    {
        Recording f(3);
        const std::string text = f.memo.text;
        for (int i = 0; i < 6; ++i) f.Type(static_cast<unsigned char>(text[i]), 1100);
        ASSERT_TRUE(f.timer.enabled) << "the pacer runs";
        for (int i = 0; i < 20 && f.form->run().running; ++i) f.timer.Fire();
        ASSERT_EQ(f.Runs().size(), 1u);
        EXPECT_EQ(f.Runs()[0].outcome, RunOutcome::kPacer);
    }
    {
        Recording f(3);
        f.OpenText("ab", "story.txt");
        f.Type('a');
        f.Type('b');
        const auto runs = f.Runs();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].outcome, RunOutcome::kFinished);
        EXPECT_EQ(runs[0].source.kind, SourceKind::kFile);
        EXPECT_EQ(runs[0].source.fileName, "story.txt");
    }
}

// What the history keeps of a run is what the learner was shown or judged by, and a run
// without one correct character is not kept.
TEST(RunRecording, ARunIsRecordedWithTheFiguresShownAndJudged) {
    {
        Recording f(1);
        f.TypeRest(137);  // the judgement's message shows the speed and the error share
        ASSERT_EQ(f.Runs().size(), 1u);
        const RunRecord run = f.Runs()[0];
        const std::string& message = f.dialogs.messages.back();
        EXPECT_NE(message.find(f.form->run().speedText), std::string::npos) << message;
        EXPECT_EQ(run.speedCpm, StrToFloat(f.form->run().speedText, ','));
        EXPECT_EQ(run.errorPercent, StrToFloat(f.form->run().errorPercentText, ','));
    }
    {
        Recording f(3);
        f.OpenText("abc", "story.txt");
        f.Type('a', 77);
        f.Type('b', 77);
        f.Type('c', 77);  // the caption shows the speed, cut to one decimal
        ASSERT_EQ(f.Runs().size(), 1u);
        EXPECT_NE(f.window.caption.find("со скоростью: 1168,8 "), std::string::npos);
        EXPECT_EQ(f.Runs()[0].speedCpm, 1168.8);
        f.Type('x');  // after the text's end: a new run that types nothing right
        f.form->StopClick();
        EXPECT_EQ(f.Runs().size(), 1u) << "a run without a correct character is not kept";
    }
    {
        Recording f(3, "ErrorSetings=1\n");
        f.TypeText(f.memo.text.substr(0, 3));
        int wrong = 0;
        while (f.form->run().running && wrong < 100) {
            f.Type('#');
            ++wrong;
        }
        ASSERT_EQ(f.Runs().size(), 1u);
        EXPECT_EQ(f.Runs()[0].outcome, RunOutcome::kErrorLimit);
        EXPECT_EQ(f.Runs()[0].characters, 3);
        EXPECT_EQ(f.Runs()[0].errors, wrong) << "the errors it had, not the count set back";
        EXPECT_EQ(f.Runs()[0].errorPercent, CutNumber(wrong * 100.0 / 3));
    }
    {
        Recording f(3, "ErrorSetings=0\n");
        f.Type('#');  // only wrong keys up to the limit
        EXPECT_TRUE(f.Runs().empty());
    }
}

// Each keystroke's figures belong to the layout it was typed in; the run to the layout most of
// its keystrokes were typed in.
TEST(RunRecording, KeystrokesCountForTheLayoutTheyWereTypedIn) {
    Recording f(3);
    const std::string text = f.memo.text;
    f.TypeText(text.substr(0, 5));
    f.layout.layout = UsLayout();
    f.Type('#');  // a wrong key in the other layout
    f.Type(static_cast<unsigned char>(text[5]));
    f.layout.layout = RuLayout();
    f.TypeText(text.substr(6, 4));
    f.form->StopClick();
    ASSERT_EQ(f.Runs().size(), 1u);
    EXPECT_EQ(f.Runs()[0].layout, RuLayout());
    const auto us = f.store.KeyStatistics("Ivan.", UsLayout(), std::nullopt);
    ASSERT_EQ(us.size(), 1u);
    EXPECT_EQ(us[0].ch, static_cast<unsigned char>(text[5]));
    EXPECT_EQ(us[0].tally.hits, 1u);
    EXPECT_EQ(us[0].tally.misses, 1u);
    std::uint64_t ruTypings = 0;
    for (const KeyStats& k : f.store.KeyStatistics("Ivan.", RuLayout(), std::nullopt)) {
        ruTypings += k.tally.Typings();
    }
    EXPECT_EQ(ruTypings, 9u);
    EXPECT_EQ(f.store.LastLayout("Ivan."), RuLayout());
}

TEST(RunRecording, ResultsFromBeforeTheHistoryComeInOnceAtSignIn) {
    Recording f(4, "SpeedLesson1=120,5\nErrorLesson1=2\nSpeedLesson2=99.5\nErrorLesson2=0\n");
    auto runs = f.Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].outcome, RunOutcome::kImported);
    EXPECT_FALSE(runs[0].finishedAt);
    EXPECT_DOUBLE_EQ(runs[0].speedCpm, 120.5);
    EXPECT_DOUBLE_EQ(runs[1].speedCpm, 99.5);
    // Signing in again imports nothing more.
    f.signIn.script.push_back({"Ivan", "", false, true});
    f.form->N3Click();
    EXPECT_EQ(f.Runs().size(), 2u);
}

// A history whose disk can be full, and whose questions can fail.
class FailingHistory : public SqliteRunHistory {
  public:
    FailingHistory() : SqliteRunHistory(":memory:") {}
    void RecordRun(const RunRecord& run, const std::vector<RunFigures>& figures) override {
        ++tries;
        if (full) throw HistoryError("Диск заполнен: историю не записать.");
        SqliteRunHistory::RecordRun(run, figures);
    }
    std::vector<KeyStats> KeyStatistics(std::string_view profileKey, Layout layout,
                                        std::optional<std::int64_t> since) const override {
        ++asked;
        if (unreadable) throw HistoryError("История не читается.");
        return SqliteRunHistory::KeyStatistics(profileKey, layout, since);
    }
    bool full = false;
    bool unreadable = false;
    int tries = 0;
    mutable int asked = 0;
};

// A run the history cannot take waits, and is recorded once it can: the learner hears once
// that runs are waiting and once that they are saved, and no run is judged differently.
TEST(RunRecording, RunsTheHistoryCannotTakeWaitAndAreRecordedWhenItCan) {
    FailingHistory failing;
    failing.full = true;
    FormFixture f;
    f.history = &failing;
    WriteFile(f.settingsPath(),
              "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=1\nSpeedSetings=1\n");
    f.Start();
    f.TypeText(std::string(f.memo.text));
    EXPECT_EQ(TIniFile(f.settingsPath()).ReadInteger("Ivan.", "Lesson", 0), 2);
    EXPECT_EQ(f.memo.text, RussianCourse().Text(2));
    EXPECT_EQ(failing.tries, 1);
    const auto told = [&f](const std::string& part) {
        return std::count_if(f.dialogs.messages.begin(), f.dialogs.messages.end(),
                             [&](const std::string& m) { return m.find(part) != m.npos; });
    };
    ASSERT_EQ(told("не потеряно"), 1);
    EXPECT_EQ(f.dialogs.messages[0].rfind("Диск заполнен: историю не записать.", 0), 0u)
        << "the reason first";

    f.TypeText(std::string(f.memo.text), 10);  // lesson 2: tried again
    EXPECT_EQ(failing.tries, 2) << "each run's end tries again";
    EXPECT_EQ(told("не потеряно"), 1) << "told once";
    EXPECT_EQ(told("История снова доступна"), 0);

    failing.full = false;
    f.Type(static_cast<unsigned char>(f.memo.text[0]));
    f.form->StopClick();
    const std::vector<RunRecord> runs = failing.Runs("Ivan.", {});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].source.lesson, 1);
    EXPECT_EQ(runs[0].outcome, RunOutcome::kPassed);
    EXPECT_EQ(runs[1].source.lesson, 2);
    EXPECT_EQ(runs[1].outcome, RunOutcome::kPassed);
    EXPECT_EQ(runs[2].outcome, RunOutcome::kStopped);
    ASSERT_FALSE(f.dialogs.messages.empty());
    EXPECT_EQ(f.dialogs.messages.back(),
              "История снова доступна: все отложенные занятия (2) записаны в неё.");

    // Once saved, nothing more is said, and nothing is recorded twice.
    const std::size_t messages = f.dialogs.messages.size();
    f.Type(static_cast<unsigned char>(f.memo.text[0]));
    f.form->StopClick();
    EXPECT_EQ(failing.Runs("Ivan.", {}).size(), 4u);
    EXPECT_EQ(f.dialogs.messages.size(), messages);
}

// Runs still waiting when the program ends are tried once more, and what the history cannot
// take even then is kept in a file beside it: the next start records it at its first run's end.
TEST(RunRecording, RunsWaitingAtTheEndAreKeptForTheNextStart) {
    TempDir dir;
    const std::string historyPath = dir / "history.sqlite";
    const std::string settings =
        "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=1\nSpeedSetings=1\n";
    FailingHistory failing;
    // A window on the failing history, its waiting runs kept at `historyPath`.
    auto start = [&](FormFixture& f, WaitingRunsFile& kept) {
        f.history = &failing;
        f.waitingRuns = &kept;
        WriteFile(f.settingsPath(), settings);
        f.Start();
    };
    for (const bool freedBeforeTheEnd : {true, false}) {
        failing.full = true;
        WaitingRunsFile kept(historyPath);
        FormFixture f;
        start(f, kept);
        f.TypeText(std::string(f.memo.text));
        failing.full = !freedBeforeTheEnd;
        f.form.reset();
        EXPECT_EQ(failing.Runs("Ivan.", {}).size(), 1u) << "recorded at the end when it could be";
    }
    failing.full = false;
    WaitingRunsFile kept(historyPath);
    FormFixture f;
    start(f, kept);
    f.Type(static_cast<unsigned char>(f.memo.text[0]));
    f.form->StopClick();
    std::multiset<RunOutcome> outcomes;
    for (const RunRecord& run : failing.Runs("Ivan.", {})) outcomes.insert(run.outcome);
    EXPECT_EQ(outcomes, (std::multiset<RunOutcome>{RunOutcome::kPassed, RunOutcome::kPassed,
                                                   RunOutcome::kStopped}))
        << "the run the last start left, once";
    ASSERT_FALSE(f.dialogs.messages.empty());
    EXPECT_EQ(f.dialogs.messages.back(),
              "Занятия, которые не удалось записать в прошлый раз (1), теперь записаны в историю.");
}

// A question the history cannot answer (a drill's figures) is told, and the runs are still
// recorded, the questions still asked.
TEST(RunRecording, AQuestionTheHistoryCannotAnswerStopsNoRecording) {
    FailingHistory failing;
    FormFixture f;
    f.history = &failing;
    WriteFile(f.settingsPath(),
              "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=1\nSpeedSetings=1\n");
    f.Start();
    failing.unreadable = true;
    f.form->TrainWeakKeys();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0], "История не читается.");
    f.TypeText(std::string(f.memo.text));
    EXPECT_EQ(failing.Runs("Ivan.", {}).size(), 1u);
    failing.unreadable = false;
    const int asked = failing.asked;
    f.dialogs.messages.clear();
    f.form->TrainWeakKeys();
    EXPECT_GT(failing.asked, asked) << "asked again";
    EXPECT_TRUE(f.dialogs.messages.empty() || f.dialogs.messages[0] != "История не читается.");
}

// A finished run goes to the local history and to every further sink; one that fails stops
// neither the others nor the history, nor the questions asked of it.
TEST(RunRecording, EverySinkGetsEachRunAndOneFailingStopsNoOther) {
    FakeRunSink broken;
    broken.failing = true;
    FakeRunSink outbox;
    SqliteRunHistory store(":memory:");
    FormFixture f;
    f.history = &store;
    f.sinks = {&broken, &outbox};
    WriteFile(f.settingsPath(),
              "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=1\nSpeedSetings=1\n");
    f.Start();
    EXPECT_EQ(outbox.profiles, std::vector<std::string>{"Ivan."}) << "told the profile at start";
    f.TypeText(std::string(f.memo.text));
    f.Type(static_cast<unsigned char>(f.memo.text[0]));
    f.form->StopClick();
    const std::vector<RunRecord> local = store.Runs("Ivan.", {});
    ASSERT_EQ(local.size(), 2u);
    EXPECT_EQ(outbox.runs, local) << "the same runs, in the same order";
    EXPECT_EQ(outbox.figureSets, (std::vector<std::size_t>{1, 1}));
    EXPECT_TRUE(f.dialogs.messages.empty() ||
                f.dialogs.messages.back().find("Сервер") == std::string::npos)
        << "a further sink's trouble is not a box";
    f.form->StatisticsClick();
    EXPECT_EQ(f.statistics.shown.size(), 1u) << "the statistics still shown";
    EXPECT_EQ(store.KeyStatistics("Ivan.", RuLayout(), std::nullopt).empty(), false);
}

TEST(RunRecording, StatisticsAreTheSignedInProfilesOnly) {
    Recording f(3);
    f.form->StatisticsClick();
    EXPECT_EQ(f.statistics.shown, std::vector<std::string>{"Ivan. 51 20"});
    FormFixture g;
    SqliteRunHistory store(":memory:");
    g.history = &store;
    WriteFile(g.settingsPath(), "[ROOT]\nfirst=1\nintAllUser=3\n");  // profiles, none signed in
    g.Start();
    g.form->StatisticsClick();
    EXPECT_TRUE(g.statistics.shown.empty());
    ASSERT_EQ(g.dialogs.messages.size(), 1u);
    EXPECT_NE(g.dialogs.messages[0].find("зайдите под своим именем"), std::string::npos);
}

}  // namespace
