// The class module missing or broken: the command-line tasks get a message to print, and the
// outbox keeps its runs and tells the learner once why they wait.
#include <gtest/gtest.h>

#include <fstream>

#include "fakes/temp_dir.h"
#include "history/history_builders.h"
#include "history/outbox_sender.h"
#include "history/sqlite_run_history.h"
#include "qt/class_module.h"

namespace {

struct Place {
    const char* what;
    const char* contents;  // of a file by the module's name; nullptr: none
};

TEST(ClassModule, AMissingOrBrokenModuleIsNotLoadedAndSaysWhy) {
    for (const Place& place : {Place{"an empty folder", nullptr},
                               Place{"a file that is no library", "not an ELF file"}}) {
        SCOPED_TRACE(place.what);
        // A new folder for each case, so no file is left over from another.
        TempDir dir;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the loader opens it.
        if (place.contents != nullptr) std::ofstream(dir / kClassModule) << place.contents;
        std::string error;
        EXPECT_EQ(LoadClassModuleFrom({dir.path()}, &error), nullptr);
        // Both cases give the same sentence: a file that cannot be loaded is reported like a
        // missing one.
        EXPECT_NE(error.find("Сервер класса недоступен: не найден модуль libtappalundo-class.so."),
                  std::string::npos)
            << error;
    }
}

TEST(ClassModule, WithoutTheModuleRunsWaitInTheOutboxAndTheLearnerIsToldOnce) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    SqliteRunHistory local{path, {.outbox = true}};
    for (int i = 0; i < 2; ++i) {
        local.Record(LessonRun("Анна.", 1 + i, 1'796'000'000 + i, 100, 1, RunOutcome::kPassed),
                     Typing("abc", 100));
    }
    // Declared before the sender, whose callback holds a reference to it.
    std::vector<OutboxStatus> statuses;
    OutboxSender sender(
        "service=class", [](const std::string&) { return ModuleLessUpload("нет модуля"); },
        [&path] {
            // The sender opens its own history on the file that local already uses, so both see
            // the same outbox.
            return std::make_unique<SqliteRunHistory>(path, HistoryOptions{.outbox = true});
        },
        [&statuses](const OutboxStatus& s) { statuses.push_back(s); });
    std::int64_t now = 0;
    // Each step is given the time the last one asked for, so nothing really waits; without a time,
    // now stays. Repeated steps give the refusal a chance to be told twice.
    for (int i = 0; i < 3; ++i) now = sender.Step(now).value_or(now);
    int told = 0;
    for (const OutboxStatus& s : statuses) told += s.refusal == "нет модуля";
    EXPECT_EQ(told, 1);
    // A refused upload removes nothing: both recorded runs are still waiting.
    EXPECT_EQ(local.WaitingCount(), 2u);
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back().waiting, 2u);
}

}  // namespace
