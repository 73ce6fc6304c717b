/*
 * Passes finished runs to the history oldest first and keeps those it refuses in a queue, copied
 * to a file when there is one. Record drives it: success shrinks the queue and the file's share
 * together, a HistoryError leads to Failed, which saves the rest. The first `kept_` runs of the
 * queue are the ones in the file.
 */
#include "app/history_sink.h"

#include <algorithm>
#include <utility>

#include "text/ui_text.h"

std::optional<std::string> HistorySink::Record(std::optional<FinishedRun> run, RunSink& history) {
    // Counted before the new run joins, so the notice speaks of delayed runs only: with 3 waiting
    // and 1 new, 4 are recorded and it says 3.
    const std::size_t waited = waiting_.size();
    if (run) waiting_.push_back(std::move(*run));
    std::size_t recorded = 0;
    std::size_t leftBehind = 0;
    try {
        for (; !waiting_.empty(); ++recorded) {
            history.RecordRun(waiting_.front().record, waiting_.front().figures);
            // Removed only after RecordRun has returned, so a run that throws stays at the front
            // for the next try.
            waiting_.pop_front();
        }
        Recorded(recorded);
        if (keep_ != nullptr) leftBehind = keep_->RecordLeftBehind(history);
    } catch (const HistoryError& e) {
        Recorded(recorded);
        return Failed(e);
    }
    std::string notice;
    if (std::exchange(told_, false)) {
        notice = Arg(Tr("HistorySink",
                        "История снова доступна: все отложенные занятия (%1) записаны в неё."),
                     std::to_string(waited));
    }
    if (leftBehind > 0) {
        notice += (notice.empty() ? "" : "\n") +
                  Arg(Tr("HistorySink",
                         "Занятия, которые не удалось записать в прошлый раз "
                         "(%1), теперь записаны в историю."),
                      std::to_string(leftBehind));
    }
    if (notice.empty()) return std::nullopt;
    return notice;
}

void HistorySink::Recorded(std::size_t count) {
    // The file's runs are the oldest: with 2 kept and 3 recorded, 2 leave the file and `kept_`
    // becomes 0.
    const std::size_t fromFile = std::min(count, kept_);
    kept_ -= fromFile;
    if (keep_ != nullptr) keep_->Recorded(fromFile);
}

std::optional<std::string> HistorySink::Failed(const HistoryError& error) {
    // The file holds the first of the waiting runs, in their order, or none.
    while (keep_ != nullptr && kept_ < waiting_.size() && keep_->Add(waiting_[kept_])) ++kept_;
    // Runs an earlier start left that cannot be recorded yet wait in their file, unsaid.
    if (waiting_.empty() || std::exchange(told_, true)) return std::nullopt;
    const bool kept = kept_ == waiting_.size() && keep_ != nullptr;
    return std::string(error.what()) +
           Tr("HistorySink",
              "\n\nЗанятие не записано в историю, но не потеряно: программа хранит его и запишет, "
              "как только история снова станет доступна (она пробует в конце каждого занятия).") +
           (kept ? ""
                 : Tr("HistorySink",
                      " Не закрывайте программу до тех пор: сохранить его на диске тоже не "
                      "удалось."));
}
