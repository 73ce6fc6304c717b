/*
 * Passes each history call on to a RunHistory that is opened only when a call needs it. The public
 * methods wrap their arguments in a small function and hand it to With, which gets the open
 * history from Get, runs the function and decides what a failure leads to. Open fills history_,
 * and With closes it after a failure. Both members are mutable because const queries open and
 * replace the history too; no lock guards them, so calls have to come one at a time.
 */
#include "history/lazy_run_history.h"

#include <utility>

#include "history/sqlite_db.h"

LazyRunHistory::LazyRunHistory(std::function<OpenedHistory(HistoryOpening)> open,
                               std::function<void(const std::string&)> tell)
    : open_(std::move(open)), tell_(std::move(tell)) {}

void LazyRunHistory::Open(HistoryOpening how) const {
    // Set before the call, so opened() is true even when opening throws.
    tried_ = true;
    OpenedHistory opened = open_(how);
    history_ = std::move(opened.history);
    // The message has two uses: without a history it is the error's text, with one it is a notice
    // for tell_. history_ stays null after the throw, so the next call tries again.
    if (!history_) throw HistoryError(opened.message);
    if (!opened.message.empty() && tell_) tell_(opened.message);
}

RunHistory& LazyRunHistory::Get() const {
    if (!history_) Open(HistoryOpening::kAsFound);
    return *history_;
}

// Runs `use` once, or a second time on a new history when the first try met damage, so `use` must
// not move from what it captured.
template <typename Use>
auto LazyRunHistory::With(Use use) const -> decltype(use(std::declval<RunHistory&>())) {
    try {
        // Get stands inside the try, so a SqliteError thrown while opening is handled like one
        // from the call itself.
        return use(Get());
    } catch (const SqliteError& e) {
        // Closed before anything else, so that the reopening below starts with no connection of
        // this object's own left on the file.
        history_.reset();
        if (!e.damaged()) throw;
    } catch (const HistoryError&) {
        history_.reset();
        throw;
    }
    // Reached only after damage. If no history comes back, Open's HistoryError goes to the caller
    // and nothing is retried.
    Open(HistoryOpening::kDamaged);
    return use(*history_);
}

void LazyRunHistory::RecordRun(const RunRecord& run, const std::vector<RunFigures>& figures) {
    With([&](RunHistory& h) { h.RecordRun(run, figures); });
}

bool LazyRunHistory::ImportOldResults(std::string_view profileKey, std::string_view course,
                                      Layout layout, const std::vector<ImportedResult>& results) {
    return With(
        [&](RunHistory& h) { return h.ImportOldResults(profileKey, course, layout, results); });
}

std::vector<RunRecord> LazyRunHistory::Runs(std::string_view profileKey,
                                            const RunFilter& filter) const {
    return With([&](RunHistory& h) { return h.Runs(profileKey, filter); });
}

std::vector<KeyStats> LazyRunHistory::KeyStatistics(std::string_view profileKey, Layout layout,
                                                    std::optional<std::int64_t> since) const {
    return With([&](RunHistory& h) { return h.KeyStatistics(profileKey, layout, since); });
}

std::vector<KeyStats> LazyRunHistory::RecentKeyStatistics(std::string_view profileKey,
                                                          Layout layout,
                                                          const std::vector<unsigned char>& chars,
                                                          std::uint64_t typings) const {
    return With(
        [&](RunHistory& h) { return h.RecentKeyStatistics(profileKey, layout, chars, typings); });
}

std::vector<PairStats> LazyRunHistory::PairStatistics(std::string_view profileKey, Layout layout,
                                                      std::optional<std::int64_t> since) const {
    return With([&](RunHistory& h) { return h.PairStatistics(profileKey, layout, since); });
}

std::vector<Confusion> LazyRunHistory::Confusions(std::string_view profileKey, Layout layout,
                                                  std::optional<std::int64_t> since) const {
    return With([&](RunHistory& h) { return h.Confusions(profileKey, layout, since); });
}

std::vector<std::vector<Confusion>> LazyRunHistory::ConfusionsByRun(
    std::string_view profileKey) const {
    return With([&](RunHistory& h) { return h.ConfusionsByRun(profileKey); });
}

KeyTally LazyRunHistory::Switches(std::string_view profileKey,
                                  std::optional<std::int64_t> since) const {
    return With([&](RunHistory& h) { return h.Switches(profileKey, since); });
}

std::vector<KeyStats> LazyRunHistory::KeyStatisticsBetween(std::string_view profileKey,
                                                           Layout layout, std::int64_t from,
                                                           std::int64_t until) const {
    return With(
        [&](RunHistory& h) { return h.KeyStatisticsBetween(profileKey, layout, from, until); });
}

RunTotals LazyRunHistory::Totals(std::string_view profileKey, std::int64_t from, std::int64_t until,
                                 int minTyped) const {
    return With([&](RunHistory& h) { return h.Totals(profileKey, from, until, minTyped); });
}

std::vector<CourseRow> LazyRunHistory::CourseTable(std::string_view profileKey,
                                                   std::string_view course) const {
    return With([&](RunHistory& h) { return h.CourseTable(profileKey, course); });
}

// An empty result is the history's own answer; a failure to open it comes out as an exception
// instead.
std::optional<Layout> LazyRunHistory::LastLayout(std::string_view profileKey) const {
    return With([&](RunHistory& h) { return h.LastLayout(profileKey); });
}
