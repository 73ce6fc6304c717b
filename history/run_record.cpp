/*
 * Translates run sources, outcomes and layouts into the words they are stored under, and back.
 * Sources and outcomes each have one table searched in both directions, so a word written reads
 * back as the same value; layouts go by the ids of the keyboard data instead.
 */
#include "history/run_record.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<SourceKind, std::string_view>, 3> kSources{{
    {SourceKind::kLesson, "lesson"},
    {SourceKind::kFile, "file"},
    {SourceKind::kDrill, "drill"},
}};

// These words are already in stored rows: changing one makes RunReader read older runs with its
// fallback outcome. A new outcome needs a row here and a larger array size.
constexpr std::array<std::pair<RunOutcome, std::string_view>, 7> kOutcomes{{
    {RunOutcome::kPassed, "passed"},
    {RunOutcome::kFailed, "failed"},
    {RunOutcome::kStopped, "stopped"},
    {RunOutcome::kErrorLimit, "error_limit"},
    {RunOutcome::kPacer, "pacer"},
    {RunOutcome::kFinished, "finished"},
    {RunOutcome::kImported, "imported"},
}};

template <typename E, std::size_t N>
std::string_view Word(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [e, word] : table) {
        if (e == value) return word;
    }
    // A value without a row gives an empty word, which Value in turn reads as nullopt.
    return {};
}

template <typename E, std::size_t N>
std::optional<E> Value(const std::array<std::pair<E, std::string_view>, N>& table,
                       std::string_view word) {
    // The match is exact, case included: "Passed" finds nothing.
    for (const auto& [e, w] : table) {
        if (w == word) return e;
    }
    return std::nullopt;
}

}  // namespace

std::string_view WordOf(SourceKind kind) { return Word(kSources, kind); }
std::string_view WordOf(RunOutcome outcome) { return Word(kOutcomes, outcome); }
// A layout is stored by its file's id: "ru" and "us" for the first two, as ever.
std::string_view WordOf(Layout layout) { return DataOf(layout).id; }
std::optional<SourceKind> SourceKindOf(std::string_view word) { return Value(kSources, word); }
std::optional<RunOutcome> OutcomeOf(std::string_view word) { return Value(kOutcomes, word); }
std::optional<Layout> LayoutOf(std::string_view word) { return LayoutById(word); }
