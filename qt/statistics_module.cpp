/*
 * Opens the statistics window through an entry point looked up in a separate module and kept for
 * later calls.
 */
#include "qt/statistics_module.h"

#include <string>

#include "qt/module_places.h"
#include "qt/translations.h"

namespace {

CreateStatisticsWindow LoadModule(QString* error) {
    // Only a found entry is kept; after a failure the next call searches again.
    static CreateStatisticsWindow entry = nullptr;
    if (entry != nullptr) {
        return entry;
    }
    std::string tried;
    entry = reinterpret_cast<CreateStatisticsWindow>(
        ModuleEntry(ModulePlaces(), kStatisticsModule, kStatisticsEntry, &tried));
    if (entry != nullptr) {
        return entry;
    }
    *error = Qtr("StatisticsModule", "Окно статистики не найдено: нет модуля %1.\n%2")
                 .arg(kStatisticsModule, QString::fromLocal8Bit(tried.c_str()));
    return nullptr;
}

}  // namespace

// Returns null with `error` filled when the module isn't found, so `error` must be a valid
// pointer.
QWidget* OpenStatisticsWindow(const StatisticsArgs& args, QString* error) {
    const CreateStatisticsWindow create = LoadModule(error);
    return create != nullptr ? create(args) : nullptr;
}
