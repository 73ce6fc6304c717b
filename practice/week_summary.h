#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "history/run_queries.h"

// This week against the last: the 7 days up to now and the 7 days before them.

inline constexpr std::int64_t kWeekSeconds = 7 * 86'400;

// A run's figures say little about speed or errors below this many typed characters
// (correct ones and errors): a run stopped after three keys can read 133 % errors. The charts
// and the week's figures leave such runs out; the history and its CSV keep them.
inline constexpr int kShortestCountedRun = 20;

// A key that went better in the second week than in the first.
struct ImprovedKey {
    unsigned char ch = 0;      // letters in lower case
    bool faster = false;       // mean time at least kFasterBy shorter
    bool fewerMisses = false;  // miss rate at least a third lower, and a point at least
    bool operator==(const ImprovedKey&) const = default;
};

inline constexpr double kFasterBy = 0.10;

struct WeekSummary {
    std::int64_t now = 0;
    RunTotals thisWeek;  // from now - kWeekSeconds up to now
    RunTotals lastWeek;  // the week before that
    // Letters merged across case, both layouts together; keys typed at least `minTypings`
    // times in each week; in character order.
    std::vector<ImprovedKey> improved;
};

// The keys that went better from `before` to `after` (figures of two periods), each typed at
// least `minTypings` times in both.
std::vector<ImprovedKey> ImprovedKeys(const std::vector<KeyStats>& before,
                                      const std::vector<KeyStats>& after, std::uint64_t minTypings);

// The profile's two weeks up to `now` (UTC seconds); runs shorter than kShortestCountedRun
// are left out of the totals. Throws what the history throws.
WeekSummary SummariseWeeks(const RunQueries& history, std::string_view profileKey, std::int64_t now,
                           std::uint64_t minTypings = 20);
