#pragma once

#include <string>
#include <string_view>

#include "history/key_tally.h"
#include "history/run_record.h"
#include "history/sqlite_db.h"

// Runs of one profile from rows whose columns from 0 are finished_at, source, course, lesson,
// file_name, characters, errors, duration_ms, speed_cpm, error_percent, outcome, layout. A long
// history's runs name a few courses over and over: each name is converted once in a row.
class RunReader {
  public:
    explicit RunReader(std::string_view profileKey) : profileKey_(profileKey) {}
    RunRecord Read(const SqliteStatement& row);

  private:
    std::string profileKey_;
    std::string courseBytes_;  // the last course read, as stored
    std::string course_;       // and in UTF-8
};

inline RunRecord RunOf(const SqliteStatement& row, std::string_view profileKey) {
    return RunReader(profileKey).Read(row);
}
inline constexpr const char* kRunColumns =
    "r.finished_at, r.source, r.course, r.lesson, r.file_name, r.characters, r.errors, "
    "r.duration_ms, r.speed_cpm, r.error_percent, r.outcome, r.layout";

// A tally from four columns from `first`: hits, misses, time_ms, timed_hits.
KeyTally TallyOf(const SqliteStatement& row, int first);
