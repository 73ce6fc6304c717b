#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "history/history_error.h"
#include "history/key_tally.h"
#include "history/run_figures.h"
#include "history/run_record.h"
#include "keyboard/char_map.h"

// Which of a profile's runs to list.
struct RunFilter {
    enum class Kind { kAll, kLessons, kOneLesson, kFiles, kDrills };
    Kind kind = Kind::kAll;
    int lesson = 0;  // kOneLesson: its number (in any course)
};

// A result the program stored before it kept a history: one per lesson.
struct ImportedResult {
    int lesson = 0;
    double speedCpm = 0;
    double errorPercent = 0;
};

// One expected character's figures summed over runs.
struct KeyStats {
    unsigned char ch = 0;
    KeyTally tally;
    bool operator==(const KeyStats&) const = default;
};

// A key typed in place of an expected one, and how often, summed over runs.
struct Confusion {
    unsigned char expected = 0;
    unsigned char typed = 0;
    std::uint64_t count = 0;
    bool operator==(const Confusion&) const = default;
};

// A run's result as the course table shows it.
struct LessonResult {
    double speedCpm = 0;
    double errorPercent = 0;
    RunOutcome outcome = RunOutcome::kStopped;
    bool operator==(const LessonResult&) const = default;
};

// One lesson of a course as a profile has typed it.
struct CourseRow {
    int lesson = 0;
    int attempts = 0;  // every run of the lesson, imported results included
    // The fastest run typed to its end (passed, failed or imported), fewer errors first
    // among equals; none when every attempt was cut short.
    std::optional<LessonResult> best;
    LessonResult last;                        // the latest attempt, whatever its outcome
    std::optional<std::int64_t> firstPassed;  // when the lesson was first passed
    bool operator==(const CourseRow&) const = default;
};

// What a profile typed over a stretch of time: how many runs, their characters typed
// correctly, their errors and their time.
struct RunTotals {
    std::int64_t runs = 0;
    std::int64_t characters = 0;
    std::int64_t errors = 0;
    std::int64_t durationMs = 0;

    // Characters a minute over the whole time, as a run's speed is reckoned; none without time.
    std::optional<double> SpeedCpm() const {
        if (durationMs <= 0) return std::nullopt;
        return static_cast<double>(characters) * 60'000.0 / static_cast<double>(durationMs);
    }
    // Errors as a share of the characters, in percent, as a run's is; none without characters.
    std::optional<double> ErrorPercent() const {
        if (characters <= 0) return std::nullopt;
        return static_cast<double>(errors) * 100.0 / static_cast<double>(characters);
    }
    bool operator==(const RunTotals&) const = default;
};

// The questions asked about a profile's finished runs (the statistics window, drills, adaptive
// lessons). Profile keys and course names are UTF-8; times are UTC seconds since the epoch. A
// question that cannot be answered now throws HistoryError.
class RunQueries {
  public:
    virtual ~RunQueries() = default;

    // The profile's runs, oldest first, imported ones (undated) before all others.
    virtual std::vector<RunRecord> Runs(std::string_view profileKey,
                                        const RunFilter& filter) const = 0;

    // Per expected character, over the profile's runs in `layout` finished at or after
    // `since` (all runs when none); ordered by character.
    virtual std::vector<KeyStats> KeyStatistics(std::string_view profileKey, Layout layout,
                                                std::optional<std::int64_t> since) const = 0;
    // Per character of `chars`, over its newest `typings` typings in `layout` (fewer when the
    // history has no more); ordered as `chars`. Runs keep sums, not single keystrokes: the
    // oldest run counted adds the share of its sums that makes up the number.
    virtual std::vector<KeyStats> RecentKeyStatistics(std::string_view profileKey, Layout layout,
                                                      const std::vector<unsigned char>& chars,
                                                      std::uint64_t typings) const = 0;
    // The same per pair of characters; ordered by (previous, ch).
    virtual std::vector<PairStats> PairStatistics(std::string_view profileKey, Layout layout,
                                                  std::optional<std::int64_t> since) const = 0;

    // What was typed in place of each expected character, over the profile's runs in `layout`
    // finished at or after `since` (all runs when none); ordered by the expected character, the
    // most frequent first for each, then by the typed one.
    virtual std::vector<Confusion> Confusions(std::string_view profileKey, Layout layout,
                                              std::optional<std::int64_t> since) const = 0;
    // The same for each run of Runs(profileKey, {}), in its order, the layouts of a run summed.
    virtual std::vector<std::vector<Confusion>> ConfusionsByRun(
        std::string_view profileKey) const = 0;

    // Per expected character, over the profile's runs finished from `from` up to (not
    // including) `until`, keystrokes typed in `layout`; ordered by character. Meant for spans of
    // weeks: it reads each day between apart.
    virtual std::vector<KeyStats> KeyStatisticsBetween(std::string_view profileKey, Layout layout,
                                                       std::int64_t from,
                                                       std::int64_t until) const = 0;
    // The sums over the profile's runs finished from `from` up to (not including) `until` that
    // had at least `minTyped` characters typed (correct ones and errors).
    virtual RunTotals Totals(std::string_view profileKey, std::int64_t from, std::int64_t until,
                             int minTyped) const = 0;

    // The changes of language inside the profile's texts (`RunFigures::switches`), summed over
    // its runs finished at or after `since` (all runs when none), every layout together.
    virtual KeyTally Switches(std::string_view profileKey,
                              std::optional<std::int64_t> since) const = 0;

    // The lessons of `course` the profile has typed, by number.
    virtual std::vector<CourseRow> CourseTable(std::string_view profileKey,
                                               std::string_view course) const = 0;

    // The layout of the profile's latest dated run; none before its first run.
    virtual std::optional<Layout> LastLayout(std::string_view profileKey) const = 0;
};
