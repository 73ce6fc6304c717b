#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "history/run_history.h"
#include "history/sqlite_run_history.h"

// The run history, opened when it is first needed rather than at the start: a learner who
// only types files, or opens the program to look, never pays for it. What opening it had to
// say (a damaged file moved aside) goes to `tell`. A call that fails throws HistoryError and
// closes the file, so the next call opens it afresh: a folder made writable, space freed or
// another copy's lock gone, the history works again. A file found damaged in use is moved
// aside (`open` is given kDamaged) and the call made again on the new one.
class LazyRunHistory : public RunHistory {
  public:
    LazyRunHistory(std::function<OpenedHistory(HistoryOpening)> open,
                   std::function<void(const std::string&)> tell);

    void RecordRun(const RunRecord& run, const std::vector<RunFigures>& figures) override;
    bool ImportOldResults(std::string_view profileKey, std::string_view course, Layout layout,
                          const std::vector<ImportedResult>& results) override;
    std::vector<RunRecord> Runs(std::string_view profileKey,
                                const RunFilter& filter) const override;
    std::vector<KeyStats> KeyStatistics(std::string_view profileKey, Layout layout,
                                        std::optional<std::int64_t> since) const override;
    std::vector<KeyStats> RecentKeyStatistics(std::string_view profileKey, Layout layout,
                                              const std::vector<unsigned char>& chars,
                                              std::uint64_t typings) const override;
    std::vector<PairStats> PairStatistics(std::string_view profileKey, Layout layout,
                                          std::optional<std::int64_t> since) const override;
    std::vector<Confusion> Confusions(std::string_view profileKey, Layout layout,
                                      std::optional<std::int64_t> since) const override;
    std::vector<std::vector<Confusion>> ConfusionsByRun(std::string_view profileKey) const override;
    std::vector<KeyStats> KeyStatisticsBetween(std::string_view profileKey, Layout layout,
                                               std::int64_t from,
                                               std::int64_t until) const override;
    RunTotals Totals(std::string_view profileKey, std::int64_t from, std::int64_t until,
                     int minTyped) const override;
    KeyTally Switches(std::string_view profileKey,
                      std::optional<std::int64_t> since) const override;
    std::vector<CourseRow> CourseTable(std::string_view profileKey,
                                       std::string_view course) const override;
    std::optional<Layout> LastLayout(std::string_view profileKey) const override;

    // Whether opening it has been tried (for tests).
    bool opened() const { return tried_; }

  private:
    // The open history; throws HistoryError when it cannot be opened.
    RunHistory& Get() const;
    void Open(HistoryOpening how) const;
    template <typename Use>
    auto With(Use use) const -> decltype(use(std::declval<RunHistory&>()));

    std::function<OpenedHistory(HistoryOpening)> open_;
    std::function<void(const std::string&)> tell_;
    mutable bool tried_ = false;
    mutable std::unique_ptr<RunHistory> history_;
};
