#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "history/flat_map16.h"
#include "history/key_tally.h"
#include "history/run_figures.h"
#include "keyboard/char_map.h"

// Gathers a run's per-character and per-pair figures as the keystrokes come, apart for each
// layout a keystroke was typed in. Each call costs a few array or hash-table steps and
// allocates nothing once the tables hold a lesson's characters; the figures are put in order
// only at the end.
class RunCollector {
  public:
    // A keystroke interval longer than this is a pause, not the time the key took: the hit is
    // counted but not timed.
    static constexpr std::uint32_t kLongestTimedMs = 10'000;

    RunCollector();

    // `expected` was typed correctly in `layout`, `msSincePreviousCorrect` after the previous
    // correct keystroke. The run's first hit has no previous one: its time is not counted.
    void Hit(unsigned char expected, std::uint32_t msSincePreviousCorrect, Layout layout = {});
    // `typed` was typed in `layout` where `expected` was due.
    void Miss(unsigned char expected, unsigned char typed, Layout layout = {});

    // The figures of the keystrokes typed in `layout`.
    RunFigures Figures(Layout layout = {}) const;
    // The figures of every layout typed in, in the order of the layouts (the Russian first).
    std::vector<RunFigures> FiguresByLayout() const;
    // The layout most keystrokes were typed in (on a tie, the one typed in last); none before
    // the first keystroke.
    std::optional<Layout> MostTyped() const;

    // Forgets everything for the next run.
    void Reset();

  private:
    struct Tables {
        std::array<KeyTally, 256> chars{};
        FlatMap16<std::uint32_t> typos{128};  // expected << 8 | typed
        FlatMap16<KeyTally> pairs{1024};      // previous << 8 | expected
        std::uint64_t keystrokes = 0;
        KeyTally switches;
    };
    Tables& TablesFor(Layout layout);
    void CountSwitch(Tables& tables, unsigned char expected, std::uint32_t ms, bool timed);

    std::vector<Tables> tables_;  // one a layout, by its index
    int previous_ = -1;           // the last character typed correctly; -1 before any
    std::optional<Layout> last_;
    // The script of the last letter typed correctly (0 none yet, 1 Latin, 2 Cyrillic), and
    // the time since it; untimed once a keystroke in between was not timed.
    int lastScript_ = 0;
    std::uint64_t sinceLetterMs_ = 0;
    bool sinceLetterTimed_ = true;
};
