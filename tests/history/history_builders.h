/*
 * Builds sample run records and typing figures, and prints them when a check fails. FileRun and
 * DrillRun start from LessonRun and then replace its source, so a change to LessonRun's fixed
 * values reaches them too. Typing gets its figures from a real RunCollector, and nothing ties
 * their counts to those of a record.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "fakes/layouts.h"
#include "history/run_collector.h"
#include "history/run_history.h"
#include "history/run_record.h"

// Runs and figures for the history's tests.

inline const std::string kCourse = "Русский";

inline RunRecord LessonRun(std::string profile, int lesson, std::optional<std::int64_t> at,
                           double speed, double errorPercent, RunOutcome outcome,
                           Layout layout = RuLayout()) {
    RunRecord run;
    run.finishedAt = at;
    run.profileKey = std::move(profile);
    run.source = {SourceKind::kLesson, kCourse, lesson, {}};
    // Lesson 12 gives 412 characters; the caller's errorPercent is stored as given, not worked out
    // from these counts.
    run.characters = 400 + lesson;
    run.errors = 3;
    run.durationMs = 61'234;
    run.speedCpm = speed;
    run.errorPercent = errorPercent;
    run.outcome = outcome;
    run.layout = layout;
    return run;
}

inline RunRecord FileRun(std::string profile, std::string fileName, std::int64_t at) {
    RunRecord run = LessonRun(std::move(profile), 0, at, 150, 2.5, RunOutcome::kFinished);
    // Replacing the whole source also drops the course; the length stays 400, from lesson 0.
    run.source = {SourceKind::kFile, {}, 0, std::move(fileName)};
    return run;
}

inline RunRecord DrillRun(std::string profile, std::int64_t at) {
    RunRecord run = LessonRun(std::move(profile), 0, at, 90, 0, RunOutcome::kStopped);
    run.source = {SourceKind::kDrill, {}, 0, {}};
    return run;
}

// The figures of typing `text` at `ms` a key, with a wrong key ('#') before each character
// whose position is in `missedAt`.
inline RunFigures Typing(std::string_view text, std::uint32_t ms,
                         const std::set<std::size_t>& missedAt = {}) {
    RunCollector collector;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each byte is one key, so Cyrillic comes as single Windows-1251 bytes, not UTF-8; the
        // cast keeps 0xE1 from being negative where char is signed.
        const auto c = static_cast<unsigned char>(text[i]);
        if (missedAt.count(i) != 0) collector.Miss(c, '#');
        collector.Hit(c, ms);
    }
    return collector.Figures();
}

// Readable failures.
inline void PrintTo(const KeyTally& t, std::ostream* out) {
    *out << "{hits " << t.hits << ", misses " << t.misses << ", " << t.timeMs << " ms over "
         << t.timedHits << "}";
}
// GoogleTest finds PrintTo by its argument's type. The character is shown as its number, 'a' as
// 97.
inline void PrintTo(const KeyStats& k, std::ostream* out) {
    *out << int(k.ch) << ": ";
    PrintTo(k.tally, out);
}
inline void PrintTo(const PairStats& p, std::ostream* out) {
    *out << int(p.previous) << "-" << int(p.ch) << ": ";
    PrintTo(p.tally, out);
}
inline void PrintTo(const RunRecord& r, std::ostream* out) {
    *out << "{" << (r.finishedAt ? std::to_string(*r.finishedAt) : "undated") << " "
         << WordOf(r.source.kind) << " " << r.source.lesson << " " << r.source.fileName << " "
         << r.speedCpm << " cpm " << r.errorPercent << "% " << WordOf(r.outcome) << " "
         << WordOf(r.layout) << "}";
}
