#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "class/figures_json.h"
#include "fakes/layouts.h"
#include "history/run_upload.h"

// Run `n` (any number up to 12 digits) under an id of its own.
inline std::string RunId(long long n) {
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012lld", n);
    return id;
}

// A lesson run of the Russian course with a figure or two.
inline OutgoingRun LessonRun(long long n, std::int64_t finishedAt, int lesson = 3,
                             double speed = 120.5, double errorPercent = 2.25) {
    OutgoingRun out;
    out.id = RunId(n);
    out.run.finishedAt = finishedAt;
    out.run.profileKey = "Анна.5e884898da";
    out.run.source = {SourceKind::kLesson, "Русский", lesson, ""};
    out.run.characters = 200;
    out.run.errors = 4;
    out.run.durationMs = 60'000;
    out.run.speedCpm = speed;
    out.run.errorPercent = errorPercent;
    out.run.outcome = RunOutcome::kPassed;
    out.run.layout = RuLayout();
    RunFigures figures;
    figures.layout = RuLayout();
    figures.chars.push_back({0xE0, {40, 2, 9000, 39}, {{0xEE, 2}}});  // а, typed о instead twice
    figures.chars.push_back({0xEE, {38, 0, 8000, 38}, {}});
    figures.pairs.push_back({0xE0, 0xEE, {10, 0, 2000, 10}});
    out.figures.push_back(figures);
    return out;
}

// The run after run `n` (counting on), finished a second after the one before.
inline OutgoingRun NextRun(long long& n, int lesson = 3, double speed = 120.5,
                           double errorPercent = 2.25) {
    ++n;
    return LessonRun(n, 1'800'000'000 + n, lesson, speed, errorPercent);
}

// Runs compared whole: OutgoingRun's figures have no == of their own.
inline bool SameRun(const OutgoingRun& a, const OutgoingRun& b) {
    return a.id == b.id && a.run == b.run && FiguresJson(a.figures) == FiguresJson(b.figures);
}
