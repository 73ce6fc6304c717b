#pragma once

#include <array>
#include <cstdint>

#include "history/flat_map16.h"
#include "history/key_tally.h"
#include "history/run_figures.h"

// Gathers a run's per-character and per-pair figures as the keystrokes come. Each call costs
// a few array or hash-table steps and allocates nothing once the tables hold a lesson's
// characters; the figures are put in order only at the end.
class RunCollector {
  public:
    // A keystroke interval longer than this is a pause, not the time the key took: the hit is
    // counted but not timed.
    static constexpr std::uint32_t kLongestTimedMs = 10'000;

    RunCollector();

    // `expected` was typed correctly, `msSincePreviousCorrect` after the previous correct
    // keystroke. The run's first hit has no previous one: its time is not counted.
    void Hit(unsigned char expected, std::uint32_t msSincePreviousCorrect);
    // `typed` was typed where `expected` was due.
    void Miss(unsigned char expected, unsigned char typed);

    RunFigures Figures() const;

    // Forgets everything for the next run.
    void Reset();

  private:
    std::array<KeyTally, 256> chars_{};
    FlatMap16<std::uint32_t> typos_;  // expected << 8 | typed
    FlatMap16<KeyTally> pairs_;       // previous << 8 | expected
    int previous_ = -1;               // the last character typed correctly; -1 before any
};
