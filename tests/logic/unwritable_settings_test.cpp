// A settings file that cannot be written costs what it would have stored, nothing more: the run
// is still recorded, judged and shown.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "fakes/form_fixture.h"
#include "history/sqlite_run_history.h"
#include "profiles/settings_file.h"

namespace {

// A profile on `lesson` signed in at start; then its owner makes the settings file read-only.
struct ReadOnlySettings : FormFixture {
    SqliteRunHistory store{":memory:"};
    explicit ReadOnlySettings(int lesson) {
        history = &store;
        WriteFile(settingsPath(), "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=" +
                                      std::to_string(lesson) + "\nSpeedSetings=1\n");
        Start();
        ::chmod(settingsPath().c_str(), 0400);
    }
    // Types the rest of the text; what the last key raised, "" when nothing.
    std::string TypeRest(std::uint32_t msEach) {
        const std::string text = memo.text;
        try {
            for (std::size_t i = 0; i < text.size(); ++i) {
                Type(static_cast<unsigned char>(text[i]), msEach);
            }
        } catch (const SettingsWriteError& e) {
            return e.what();
        }
        return "";
    }
};

TEST(UnwritableSettings, AJudgedLessonIsRecordedAndShownBeforeTheWriteIsReported) {
    struct Case {
        const char* name;
        std::uint32_t msEach;
        RunOutcome outcome;
        const char* shown;  // the start of the judgement's message
    };
    const Case cases[] = {
        {"passed", 100, RunOutcome::kPassed, "Хорошо: Поздравляю"},
        {"too slow", 20'000, RunOutcome::kFailed, "Очень жаль, но ваша скорость"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadOnlySettings f(3);
        const std::string before = ReadFile(f.settingsPath());
        const std::string lessonText = f.memo.text;
        EXPECT_EQ(f.TypeRest(c.msEach), "Unable to write to " + f.settingsPath());
        const auto runs = f.store.Runs("Ivan.", {});
        ASSERT_EQ(runs.size(), 1u) << "the run is in the history";
        EXPECT_EQ(runs[0].outcome, c.outcome);
        EXPECT_EQ(runs[0].source.lesson, 3);
        ASSERT_FALSE(f.dialogs.messages.empty());
        EXPECT_EQ(f.dialogs.messages.back().rfind(c.shown, 0), 0u) << f.dialogs.messages.back();
        if (c.outcome == RunOutcome::kPassed) {
            EXPECT_NE(f.dialogs.messages.back().find(f.form->run().speedText), std::string::npos);
        }
        // What could not be stored is not pretended: the lesson the file holds is up again.
        EXPECT_EQ(f.memo.text, lessonText);
        EXPECT_EQ(f.window.caption, "Ivan------->урок:3");
        EXPECT_EQ(ReadFile(f.settingsPath()), before);
        EXPECT_FALSE(f.form->run().running);
    }
}

}  // namespace
