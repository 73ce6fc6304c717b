#include "app/history_sink.h"

#include <utility>

std::optional<std::string> HistorySink::Record(std::optional<FinishedRun> run,
                                               RunHistory& history) {
    const std::size_t waited = waiting_.size();
    if (run) waiting_.push_back(std::move(*run));
    if (waiting_.empty()) return std::nullopt;
    try {
        while (!waiting_.empty()) {
            history.RecordRun(waiting_.front().record, waiting_.front().figures);
            waiting_.pop_front();
        }
    } catch (const HistoryError& e) {
        if (std::exchange(told_, true)) return std::nullopt;
        return std::string(e.what()) +
               "\n\nЗанятие не записано в историю, но не потеряно: программа хранит его и "
               "запишет, как только история снова станет доступна (она пробует в конце "
               "каждого занятия). Не закрывайте программу до тех пор.";
    }
    if (!std::exchange(told_, false)) return std::nullopt;
    return "История снова доступна: все отложенные занятия (" + std::to_string(waited) +
           ") записаны в неё.";
}
