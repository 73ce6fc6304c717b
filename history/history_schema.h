#pragma once

#include <cstdint>

class SqliteDb;

// The run history's schema version, kept in PRAGMA user_version.
inline constexpr int kHistorySchemaVersion = 7;

// Brings a database from the version it has up to `target`, one step at a time, inside the
// caller's write transaction. Version 0 is an empty file.
void MigrateHistorySchema(SqliteDb& db, int target = kHistorySchemaVersion);

// The per-key and per-pair sums are also kept per profile, layout and UTC day, and per block
// of 32 days, and for all time, so a question about any period reads at most a few thousand
// summed rows and the runs of a single day instead of every run's rows.
inline constexpr std::int64_t kSecondsPerDay = 86'400;
inline constexpr std::int64_t kDaysPerBlock = 32;

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}
inline std::int64_t DayOf(std::int64_t utcSeconds) { return FloorDiv(utcSeconds, kSecondsPerDay); }
inline std::int64_t BlockOf(std::int64_t day) { return FloorDiv(day, kDaysPerBlock); }
