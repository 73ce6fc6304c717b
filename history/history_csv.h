#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/run_record.h"

// The first line of the export.
inline constexpr std::string_view kHistoryCsvHeader =
    "finished_at,profile,source,lesson,characters,errors,seconds,speed_cpm,error_percent,"
    "outcome,layout";

// One profile's runs as CSV (RFC 4180: CRLF line ends, fields with a comma, a quote or a line
// break quoted), UTF-8, oldest first with the undated imported runs leading. Times are ISO
// 8601 UTC; numbers have one decimal and a "." point whatever the locale; imported runs leave
// characters, errors and seconds empty, as they were never measured.
std::string HistoryCsv(std::vector<RunRecord> runs);
