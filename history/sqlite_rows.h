#pragma once

#include <string_view>

#include "history/key_tally.h"
#include "history/run_record.h"
#include "history/sqlite_db.h"

// A run from a row whose columns from 0 are finished_at, source, course, lesson, file_name,
// characters, errors, duration_ms, speed_cpm, error_percent, outcome, layout.
RunRecord RunOf(const SqliteStatement& row, std::string_view profileKey);
inline constexpr const char* kRunColumns =
    "r.finished_at, r.source, r.course, r.lesson, r.file_name, r.characters, r.errors, "
    "r.duration_ms, r.speed_cpm, r.error_percent, r.outcome, r.layout";

// A tally from four columns from `first`: hits, misses, time_ms, timed_hits.
KeyTally TallyOf(const SqliteStatement& row, int first);
