// TAPPALUNDO: a touch-typing trainer.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <cstdlib>
#include <memory>

#include "app/tform1.h"
#include "profiles/settings_path.h"
#include "qt/app_style.h"
#include "qt/font_warmup.h"
#include "qt/guard.h"
#include "qt/main_window.h"
#include "qt/program_end.h"
#include "qt/translations.h"

int main(int argc, char* argv[]) {
    // The menu bar carries the error indicator, so it stays in the window on every desktop.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setStyle(new AppStyle());
    fonts.Join();
    QApplication::setApplicationName("tappalundo");
    QApplication::setDesktopFileName("tappalundo");
    LoadRussianTranslations();
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    QApplication::setFont(font);

    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const SettingsPlace settings = ChooseSettingsPlace(
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
        xdg != nullptr ? xdg : "", home != nullptr ? home : "");

    std::unique_ptr<MainWindow> window;
    try {
        window = std::make_unique<MainWindow>(settings.path);
    } catch (const std::exception& e) {
        ReportError(nullptr, e.what());
        return 1;
    }
    QuitOnTerminationSignals();
    window->show();
    if (!settings.copiedFrom.empty()) {
        const QString text = QString::fromUtf8(
                                 "Папку программы нельзя изменять, поэтому настройки из файла «%1» "
                                 "перенесены в «%2». Теперь они хранятся там.")
                                 .arg(QFile::decodeName(settings.copiedFrom.c_str()),
                                      QFile::decodeName(settings.path.c_str()));
        QMessageBox box(QMessageBox::Information, QString(kAppTitle), text, QMessageBox::Ok,
                        window.get());
        try {
            RunModal(box);
        } catch (const ProgramEnds&) {
            return 0;
        }
    }
    const int code = QApplication::exec();
    window.reset();
    return code;
}
