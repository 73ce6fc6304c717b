#pragma once

#include <cstdint>
#include <string>

#include "fakes/courses.h"
#include "history/history_builders.h"
#include "history/sqlite_run_history.h"
#include "lessons/course.h"

// A profile's lessons 1 to 6 on the course, passed and failed in turn over three days, the first
// with its keystrokes ("а" and "о", some missed), and a file: every statistics page has figures
// to show, and most lessons stay untried.
inline void RecordSixLessons(RunHistory& history, const std::string& profile) {
    constexpr std::int64_t kT0 = 1'767'225'600;  // 2026-01-01 00:00 UTC
    for (int n = 1; n <= 6; ++n) {
        RunRecord run = LessonRun(profile, n, kT0 + n * 40'000, 150 + 10 * n, 1.5 * n,
                                  n % 2 ? RunOutcome::kPassed : RunOutcome::kFailed);
        run.source.course = RussianCourse().Name();
        history.Record(run, n == 1 ? Typing(std::string(30, '\xE0') + std::string(30, '\xEE'), 200,
                                            {0, 1, 2, 3, 4, 5, 30})
                                   : RunFigures{});
    }
    history.Record(FileRun(profile, "a.txt", kT0 + 300'000), {});
}
