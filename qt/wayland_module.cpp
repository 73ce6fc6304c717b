// The program's side of the Wayland module: loaded at the first watch on a Wayland desktop only.
#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "qt/wayland_platform.h"

namespace {

// As the other modules: installed beside the program's bin, beside the program in a build, or
// in the build tree the program came from.
WaylandEntry LoadModule() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList places{program + "/../lib/tappalundo/modules", program};
#ifdef TAPPALUNDO_BUILD_DIR
    places << QStringLiteral(TAPPALUNDO_BUILD_DIR);
#endif
    QString tried;
    for (const QString& folder : places) {
        const QString path = QDir::cleanPath(folder + '/' + kWaylandModule);
        if (!QFile::exists(path)) continue;
        void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            tried += QString::fromLocal8Bit(::dlerror()) + '\n';
            continue;
        }
        if (auto entry = reinterpret_cast<WaylandEntry>(::dlsym(module, kWaylandEntry))) {
            return entry;
        }
    }
    // Not the learner's concern: the marks still follow the layout, guessed from the keys.
    std::fprintf(stderr, "tappalundo: %s not loaded, the layout is guessed from the keys\n%s",
                 kWaylandModule, qPrintable(tried));
    return nullptr;
}

}  // namespace

std::unique_ptr<QObject> WatchWaylandKeyboard(std::function<void(std::vector<std::string>)> keymap,
                                              std::function<void(unsigned)> group) {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        return nullptr;
    }
    static const WaylandEntry entry = LoadModule();
    if (entry == nullptr) return nullptr;
    return std::unique_ptr<QObject>(entry(&keymap, &group));
}
