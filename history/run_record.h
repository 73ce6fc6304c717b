#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "keyboard/char_map.h"

enum class RunOutcome {
    kPassed,      // a course lesson typed to its end and judged good enough
    kFailed,      // a course lesson typed to its end and judged not good enough
    kStopped,     // stopped by the user
    kErrorLimit,  // ended by the error limit
    kPacer,       // ended by the pacer
    kFinished,    // a file or drill typed to its end
    kImported,    // a result stored before the program kept a history
};

enum class SourceKind { kLesson, kFile, kDrill };

// What was typed.
struct RunSource {
    SourceKind kind = SourceKind::kLesson;
    std::string course;    // kLesson: the course's name
    int lesson = 0;        // kLesson: the lesson's number, from 1
    std::string fileName;  // kFile: the file's name, bytes as the file system gives them

    bool operator==(const RunSource&) const = default;
};

// A finished typing run.
struct RunRecord {
    std::optional<std::int64_t> finishedAt;  // UTC seconds since the epoch; none when imported
    std::string profileKey;
    RunSource source;
    int characters = 0;  // typed correctly
    int errors = 0;
    std::int64_t durationMs = 0;
    double speedCpm = 0;      // characters per minute
    double errorPercent = 0;  // errors as a share of the characters, in percent
    RunOutcome outcome = RunOutcome::kStopped;
    Layout layout{};

    bool operator==(const RunRecord&) const = default;
};

// Short lower-case words for the history file and the CSV export: "lesson", "file", "drill";
// "passed", "failed", "stopped", "error_limit", "pacer", "finished", "imported"; "ru", "us".
std::string_view WordOf(SourceKind kind);
std::string_view WordOf(RunOutcome outcome);
std::string_view WordOf(Layout layout);
std::optional<SourceKind> SourceKindOf(std::string_view word);
std::optional<RunOutcome> OutcomeOf(std::string_view word);
std::optional<Layout> LayoutOf(std::string_view word);
