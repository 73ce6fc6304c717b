#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/run_queries.h"
#include "history/run_record.h"

// The first line of the export.
inline constexpr std::string_view kHistoryCsvHeader =
    "finished_at,profile,source,lesson,characters,errors,seconds,speed_cpm,error_percent,"
    "outcome,layout,typed_instead";

// One profile's runs as CSV (RFC 4180: CRLF line ends, fields with a comma, a quote or a line
// break quoted), UTF-8, oldest first with the undated imported runs leading. Times are ISO
// 8601 UTC; numbers have one decimal and a "." point whatever the locale; imported runs leave
// characters, errors and seconds empty, as they were never measured.
// The last column names each key typed in place of another in the run, and how often:
// "о>л:12 о>а:5", the space written "␣"; `confusions` is one list per run, in the order of
// `runs` (none: the column stays empty).
std::string HistoryCsv(std::vector<RunRecord> runs,
                       std::vector<std::vector<Confusion>> confusions = {});
// A profile's runs and their confusions from the history.
std::string HistoryCsv(const RunQueries& history, std::string_view profileKey);
