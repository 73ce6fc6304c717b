#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "class/class_connection.h"

// One learner of a class as the teacher sees them: the "Класс" window's row and the
// --class-report CSV's.
struct ClassReportRow {
    std::string classRole;  // the class's group role
    std::string learner;    // the learner's role
    int runs = 0;
    std::optional<std::int64_t> lastRunAt;  // UTC seconds of the latest dated run
    std::int64_t msThisWeek = 0;            // time practised in the 7 days up to the report
    int runsThisWeek = 0;
    // The highest lesson typed in each course, by the course's name, in name order.
    std::vector<std::pair<std::string, int>> lessons;
    // The mean speed (characters a minute) and error share (percent) of the latest five runs.
    std::optional<double> lastFiveSpeed;
    std::optional<double> lastFiveErrorPercent;
    // The latest five against the runs of the week before this one (7 to 14 days back):
    // positive when higher now; nothing without runs in either.
    std::optional<double> speedTrend;
    std::optional<double> errorPercentTrend;
    // The keys missed most often in the latest runs, as Windows-1251 characters, the weakest
    // first: at most three, each typed often enough to judge and missed at least once.
    std::vector<unsigned char> weakestKeys;

    bool operator==(const ClassReportRow&) const = default;
};

// How far back the weakest keys are looked for, and how often a key must have been typed there.
inline constexpr int kWeakKeyRuns = 20;
inline constexpr std::uint64_t kWeakKeyTypings = 20;

// Every learner of the classes the connected role may see (a teacher: the classes it teaches;
// the tables' owner: every class), by class and learner name; `now` is UTC seconds. Throws
// ClassError.
std::vector<ClassReportRow> ReadClassReport(ClassConnection& connection, std::int64_t now);

// The first line of the CSV.
inline constexpr const char* kClassReportHeader =
    "class,learner,runs,last_practised,minutes_this_week,runs_this_week,lessons,"
    "speed_last_five,error_percent_last_five,speed_trend,error_percent_trend,weakest_keys";

// The rows as CSV (RFC 4180, CRLF line ends, UTF-8), numbers with one decimal and a ".", times
// as ISO 8601 UTC, lessons as "course: N; course: N", keys separated by spaces.
std::string ClassReportCsv(const std::vector<ClassReportRow>& rows);
