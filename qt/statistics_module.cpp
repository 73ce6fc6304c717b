#include "qt/statistics_module.h"
#include "qt/translations.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Where the module may lie: installed in the lib folder beside the program's bin, beside the
// program in a build, or in the build tree the program came from.
QStringList ModulePlaces() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList places{program + "/../lib/tappalundo/modules", program};
#ifdef TAPPALUNDO_BUILD_DIR
    places << QStringLiteral(TAPPALUNDO_BUILD_DIR);
#endif
    return places;
}

CreateStatisticsWindow LoadModule(QString* error) {
    static CreateStatisticsWindow entry = nullptr;
    if (entry != nullptr) {
        return entry;
    }
    QString tried;
    for (const QString& folder : ModulePlaces()) {
        const QString path = QDir::cleanPath(folder + '/' + kStatisticsModule);
        if (!QFile::exists(path)) {
            continue;
        }
        void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            tried += QString::fromLocal8Bit(::dlerror()) + '\n';
            continue;
        }
        entry = reinterpret_cast<CreateStatisticsWindow>(::dlsym(module, kStatisticsEntry));
        if (entry != nullptr) {
            return entry;
        }
    }
    *error = Qtr("StatisticsModule", "Окно статистики не найдено: нет модуля %1.\n%2")
                 .arg(kStatisticsModule, tried);
    return nullptr;
}

}  // namespace

QWidget* OpenStatisticsWindow(const StatisticsArgs& args, QString* error) {
    const CreateStatisticsWindow create = LoadModule(error);
    return create != nullptr ? create(args) : nullptr;
}
