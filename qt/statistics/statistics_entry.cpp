// The statistics module's entry, loaded by the program when the window is first opened.
#include <QCoreApplication>

#include "qt/statistics/statistics_window.h"
#include "qt/statistics_module.h"
#include "text/ui_text.h"

namespace {

// The module holds its own copy of the logic: its texts are looked up in the translation the
// program installed.
std::string Translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) QWidget* tappalundo_create_statistics_window(
    const StatisticsArgs& args) {
    SetUiTranslator(Translated);
    auto* window = new StatisticsWindow(*args.history, args.profileKey, *args.course, args.minSpeed,
                                        args.maxErrorPercent, args.parent, args.adaptive);
    window->setWindowFlag(Qt::Window);
    window->SetOnTrainWeakKeys(args.onTrainWeakKeys);
    window->SetNormalFont(args.font);
    window->SetDesktopText(args.desktopText);
    window->SetZoom(args.zoom);
    return window;
}
