/*
 * Puts off opening the run history until a call needs it. Each forwarded call goes through Get(),
 * which runs the open function the first time and afterwards gives the same history or throws with
 * the same reason. The outcome is kept in mutable members, so const queries can open the history
 * too. They have no lock, so calls must not overlap on several threads.
 */
#include "history/lazy_run_history.h"

#include <utility>

// `tell` may be empty, as it is tested before use; `open` must be callable.
LazyRunHistory::LazyRunHistory(std::function<OpenedHistory()> open,
                               std::function<void(const std::string&)> tell)
    : open_(std::move(open)), tell_(std::move(tell)) {}

RunHistory& LazyRunHistory::Get() const {
    if (!tried_) {
        // Set before open_ runs, so a history that could not be opened is not tried again on every
        // call.
        tried_ = true;
        OpenedHistory opened = open_();
        history_ = std::move(opened.history);
        // Without a history the message is the reason for the failure; with one it is a notice,
        // passed on once.
        if (!history_) {
            failure_ = opened.message;
        } else if (!opened.message.empty() && tell_) {
            // history_ is already set here, so a tell_ that queries the history reaches the opened
            // one.
            tell_(opened.message);
        }
    }
    if (!history_) throw HistoryError(failure_);
    return *history_;
}

// When opening fails, Get() throws before anything is forwarded, here and in the methods below.
void LazyRunHistory::RecordRun(const RunRecord& run, const std::vector<RunFigures>& figures) {
    Get().RecordRun(run, figures);
}

bool LazyRunHistory::ImportOldResults(std::string_view profileKey, std::string_view course,
                                      Layout layout, const std::vector<ImportedResult>& results) {
    return Get().ImportOldResults(profileKey, course, layout, results);
}

std::vector<RunRecord> LazyRunHistory::Runs(std::string_view profileKey,
                                            const RunFilter& filter) const {
    return Get().Runs(profileKey, filter);
}

std::vector<KeyStats> LazyRunHistory::KeyStatistics(std::string_view profileKey, Layout layout,
                                                    std::optional<std::int64_t> since) const {
    return Get().KeyStatistics(profileKey, layout, since);
}

std::vector<KeyStats> LazyRunHistory::RecentKeyStatistics(std::string_view profileKey,
                                                          Layout layout,
                                                          const std::vector<unsigned char>& chars,
                                                          std::uint64_t typings) const {
    return Get().RecentKeyStatistics(profileKey, layout, chars, typings);
}

std::vector<PairStats> LazyRunHistory::PairStatistics(std::string_view profileKey, Layout layout,
                                                      std::optional<std::int64_t> since) const {
    return Get().PairStatistics(profileKey, layout, since);
}

std::vector<KeyStats> LazyRunHistory::KeyStatisticsBetween(std::string_view profileKey,
                                                           Layout layout, std::int64_t from,
                                                           std::int64_t until) const {
    return Get().KeyStatisticsBetween(profileKey, layout, from, until);
}

RunTotals LazyRunHistory::Totals(std::string_view profileKey, std::int64_t from, std::int64_t until,
                                 int minTyped) const {
    return Get().Totals(profileKey, from, until, minTyped);
}

std::vector<CourseRow> LazyRunHistory::CourseTable(std::string_view profileKey,
                                                   std::string_view course) const {
    return Get().CourseTable(profileKey, course);
}

std::optional<Layout> LazyRunHistory::LastLayout(std::string_view profileKey) const {
    return Get().LastLayout(profileKey);
}
