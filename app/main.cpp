// TAPPALUNDO: a touch-typing trainer.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <cstdlib>
#include <memory>

#include "app/tform1.h"
#include "profiles/settings_path.h"
#include "qt/about_box.h"
#include "qt/guard.h"
#include "qt/main_window.h"
#include "qt/quit_on_signal.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("tappalundo");
    QApplication::setDesktopFileName("tappalundo");
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    QApplication::setFont(font);

    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string settingsPath =
        ChooseSettingsPath(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
                           xdg != nullptr ? xdg : "", home != nullptr ? home : "");

    // The about box is created after the main window but the window needs to know it; it is
    // owned here and outlives the window's logic.
    std::unique_ptr<MainWindow> window;
    auto about = std::make_unique<TAboutBox>();
    try {
        window = std::make_unique<MainWindow>(settingsPath, about.get());
    } catch (const std::exception& e) {
        ReportError(nullptr, e.what());
        return 1;
    }
    QuitOnTerminationSignals();
    window->show();
    const int code = QApplication::exec();
    window.reset();
    return code;
}
