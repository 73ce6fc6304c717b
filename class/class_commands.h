#pragma once

#include <cstdint>
#include <string>

// What a command-line task of the class store printed: `ok`, and the text for standard output
// (ok) or standard error (not ok), UTF-8.
struct ClassCommandResult {
    bool ok = false;
    std::string text;
};

// --class-setup CONNINFO: creates or upgrades the class store in that database.
ClassCommandResult SetUpClassCommand(const std::string& conninfo);

// --class-report FILE.csv: the report of the classes the ClassServer of the settings file at
// `settingsPath` lets its role see, written to `csvPath` ("-": standard output); `now` in UTC
// seconds. The text says how many learners were written.
ClassCommandResult ClassReportCommand(const std::string& settingsPath, const std::string& csvPath,
                                      std::int64_t now);
