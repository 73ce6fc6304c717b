// The program's side of the Wayland module: loaded at the first watch on a Wayland desktop only.
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "qt/module_places.h"
#include "qt/wayland_platform.h"

namespace {

WaylandEntry LoadModule() {
    std::string tried;
    if (void* entry = ModuleEntry(ModulePlaces(), kWaylandModule, kWaylandEntry, &tried)) {
        return reinterpret_cast<WaylandEntry>(entry);
    }
    // Not the learner's concern: the marks still follow the layout, guessed from the keys.
    std::fprintf(stderr, "tappalundo: %s not loaded, the layout is guessed from the keys\n%s",
                 kWaylandModule, tried.c_str());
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
