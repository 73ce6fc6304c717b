// The run history: recording one run of a 450-character lesson into a history of 10,000 runs,
// and every question the statistics window and the drill maker ask of such a history.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "fakes/temp_dir.h"
#include "history/history_csv.h"
#include "history/run_collector.h"
#include "history/sqlite_run_history.h"
#include "keyboard/layout.h"
#include "practice/finger_rates.h"
#include "practice/weak_spots.h"
#include "practice/week_summary.h"

namespace {

constexpr std::int64_t kT0 = 1'767'225'600;  // 2026-01-01
// HISTORY_BENCH_RUNS=N for another size (the statistics window is judged at 100,000).
const int kRuns = [] {
    const char* runs = std::getenv("HISTORY_BENCH_RUNS");
    return runs != nullptr && std::atoi(runs) > 0 ? std::atoi(runs) : 10'000;
}();
constexpr int kRunsPerDay = 20;
const std::string kProfile = "Анна.5e884898da";
const std::string kCourse = "Русский";

// A lesson-like text: 450 characters over 60 of a 66-character alphabet (Cyrillic, space,
// punctuation), each character followed by one of 8 of its own, for about 300 distinct pairs.
std::string LessonLike(unsigned seed) {
    std::mt19937 random(seed);
    std::string alphabet;
    for (int c = 0xE0; c <= 0xFF; ++c) alphabet += static_cast<char>(c);
    for (int c = 0xC0; c <= 0xDB; ++c) alphabet += static_cast<char>(c);
    alphabet += " .,-!?";
    std::shuffle(alphabet.begin(), alphabet.end(), random);
    alphabet.resize(60);
    std::vector<std::string> next(60);
    for (auto& successors : next) {
        for (int k = 0; k < 8; ++k) successors += alphabet[random() % 60];
    }
    std::string text;
    std::size_t i = 0;
    while (text.size() < 450) {
        text += alphabet[i];
        const char c = next[i][random() % 8];
        i = alphabet.find(c);
    }
    return text;
}

// The figures of typing `text`, 2% of it missed once, 120 to 600 ms a key.
RunFigures Typed(const std::string& text, std::mt19937& random) {
    RunCollector collector;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (random() % 50 == 0) collector.Miss(c, static_cast<unsigned char>(c ^ 1));
        collector.Hit(c, 120 + random() % 480);
    }
    return collector.Figures();
}

RunRecord RunNumber(int i, std::mt19937& random) {
    RunRecord run;
    run.finishedAt = kT0 + static_cast<std::int64_t>(i) * 86'400 / kRunsPerDay;
    run.profileKey = kProfile;
    const unsigned kind = random() % 20;
    if (kind < 16) {
        run.source = {SourceKind::kLesson, kCourse, 1 + static_cast<int>(random() % 54), {}};
        run.outcome = random() % 3 == 0 ? RunOutcome::kFailed : RunOutcome::kPassed;
    } else if (kind < 19) {
        run.source = {SourceKind::kFile, {}, 0, "text" + std::to_string(random() % 9) + ".txt"};
        run.outcome = RunOutcome::kFinished;
    } else {
        run.source = {SourceKind::kDrill, {}, 0, {}};
        run.outcome = RunOutcome::kStopped;
    }
    run.characters = 450;
    run.errors = 9;
    run.durationMs = 150'000;
    run.speedCpm = 180;
    run.errorPercent = 2;
    run.layout = random() % 10 == 0 ? (*LayoutById("us")) : LayoutAt(0);
    return run;
}

// One history of 10,000 runs for every benchmark of this program, made once. Kept in the file
// HISTORY_BENCH_FILE names, when it is set, and read from there when that file exists: a
// history of 100,000 runs takes minutes to make.
struct BigHistory {
    TempDir dir;
    std::string path = std::getenv("HISTORY_BENCH_FILE") != nullptr
                           ? std::string(std::getenv("HISTORY_BENCH_FILE"))
                           : dir / "history.sqlite";
    std::unique_ptr<SqliteRunHistory> history;
    std::vector<std::string> lessons;
    std::mt19937 random{12};

    BigHistory() {
        for (unsigned n = 0; n < 54; ++n) lessons.push_back(LessonLike(n));
        const bool kept = std::filesystem::exists(path);
        history = std::make_unique<SqliteRunHistory>(path);
        if (kept) return;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRuns; ++i) {
            const RunRecord run = RunNumber(i, random);
            history->Record(run, Typed(lessons[random() % 54], random));
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::fprintf(stderr, "made a history of %d runs in %.1f s, %.1f MB\n", kRuns, took.count(),
                     static_cast<double>(std::filesystem::file_size(path)) / 1e6);
    }
};

BigHistory& Big() {
    static BigHistory big;
    return big;
}

void RecordOneRun(benchmark::State& state) {
    BigHistory& big = Big();
    const std::string text = LessonLike(99);
    const RunFigures figures = Typed(text, big.random);
    int i = kRuns;
    for (auto _ : state) {
        big.history->Record(RunNumber(i++, big.random), figures);
    }
    state.counters["characters"] = static_cast<double>(figures.chars.size());
    state.counters["pairs"] = static_cast<double>(figures.pairs.size());
}
BENCHMARK(RecordOneRun)->Unit(benchmark::kMillisecond);

const std::int64_t kLatest = kT0 + kRuns / kRunsPerDay * 86'400;

// Everything the statistics window shows and the drill maker asks for one profile.
std::size_t AllQueries(RunHistory& history) {
    std::size_t size = 0;
    size += history.Runs(kProfile, {}).size();
    size += history.Runs(kProfile, {RunFilter::Kind::kLessons, 0}).size();
    size += history.Runs(kProfile, {RunFilter::Kind::kOneLesson, 7}).size();
    size += history.Runs(kProfile, {RunFilter::Kind::kFiles, 0}).size();
    size += history.Runs(kProfile, {RunFilter::Kind::kDrills, 0}).size();
    for (const auto since : {std::optional<std::int64_t>(), std::optional(kLatest - 30 * 86'400)}) {
        const auto keys = history.KeyStatistics(kProfile, LayoutAt(0), since);
        const auto pairs = history.PairStatistics(kProfile, LayoutAt(0), since);
        size += FingerTallies(keys, LayoutAt(0)).size();
        size += SlowestKeys(keys, 10, 20).size() + MostMissedKeys(keys, 10, 20).size();
        size += SlowestPairs(pairs, 10, 20).size() + MostMissedPairs(pairs, 10, 20).size();
    }
    size += history.CourseTable(kProfile, kCourse).size();
    size += history.LastLayout(kProfile).has_value();
    return size;
}

void AllStatisticsQueries(benchmark::State& state) {
    RunHistory& history = *Big().history;
    for (auto _ : state) benchmark::DoNotOptimize(AllQueries(history));
}
BENCHMARK(AllStatisticsQueries)->Unit(benchmark::kMillisecond);

// What the statistics window asks when it opens and each of its pages is shown, as it asks it:
// the layout to show first, this week against the last, every run for the charts, the keys
// and pairs of all time, and the course table.
std::size_t WindowQueries(const RunQueries& history) {
    std::size_t size = history.LastLayout(kProfile).has_value();
    const WeekSummary week = SummariseWeeks(history, kProfile, kLatest);
    size += static_cast<std::size_t>(week.thisWeek.runs);
    size += history.Runs(kProfile, {}).size();
    const auto keys = history.KeyStatistics(kProfile, *LayoutById("ru"), std::nullopt);
    const auto pairs = history.PairStatistics(kProfile, *LayoutById("ru"), std::nullopt);
    size += FingerTallies(keys, *LayoutById("ru")).size() + pairs.size();
    size += history.CourseTable(kProfile, kCourse).size();
    return size;
}

void StatisticsWindowQueries(benchmark::State& state) {
    const RunQueries& history = *Big().history;
    for (auto _ : state) benchmark::DoNotOptimize(WindowQueries(history));
    state.counters["runs"] = kRuns;
}
BENCHMARK(StatisticsWindowQueries)->Unit(benchmark::kMillisecond);

// The single questions, for where the time goes; since = 1 reads every day's sums but the
// first, the worst case of a period.
void OneQuery(benchmark::State& state) {
    RunHistory& history = *Big().history;
    const std::optional<std::int64_t> since =
        state.range(1) == 0
            ? std::nullopt
            : std::optional(state.range(1) == 1 ? kT0 + 86'400 + 3'600 : kLatest - 30 * 86'400);
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0:
                benchmark::DoNotOptimize(history.Runs(kProfile, {}));
                break;
            case 1:
                benchmark::DoNotOptimize(history.KeyStatistics(kProfile, LayoutAt(0), since));
                break;
            case 2:
                benchmark::DoNotOptimize(history.PairStatistics(kProfile, LayoutAt(0), since));
                break;
            case 3:
                benchmark::DoNotOptimize(history.CourseTable(kProfile, kCourse));
                break;
            case 4:
                benchmark::DoNotOptimize(HistoryCsv(history.Runs(kProfile, {})));
                break;
        }
    }
}
// (query, period): 0 runs, 1 keys, 2 pairs, 3 course table, 4 CSV export; period 0 all time,
// 1 all but the first day, 2 the last 30 days.
BENCHMARK(OneQuery)
    ->ArgNames({"query", "since"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({2, 2})
    ->Args({3, 0})
    ->Args({4, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
