// TAPPALUNDO: a touch-typing trainer.
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "app/command_line.h"
#include "app/run_places.h"
#include "app/tform1.h"
#include "history/lazy_run_history.h"
#include "history/outbox_thread.h"
#include "history/sqlite_run_history.h"
#include "profiles/settings_path.h"
#include "qt/app_style.h"
#include "qt/class_module.h"
#include "qt/desktop_text.h"
#include "qt/font_warmup.h"
#include "qt/guard.h"
#include "qt/main_window.h"
#include "qt/program_end.h"
#include "qt/translations.h"
#include "text/ui_text.h"

namespace {

// readlink writes no terminating zero, so the string is built from the returned length. If the
// link cannot be read, argv[0] serves instead.
std::string ProgramPath(const char* argv0) {
    char buffer[PATH_MAX];
    const auto n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string(argv0);
}

// Shows a message over the window once it is up; false when the program ended meanwhile.
bool Tell(QWidget* window, const QString& text) {
    QMessageBox box(QMessageBox::Information, QString(kAppTitle), text, QMessageBox::Ok, window);
    // The exception is turned into a return value here, so that main can leave by its normal path.
    try {
        RunModal(box);
    } catch (const ProgramEnds&) {
        return false;
    }
    return true;
}

// Translated once the language is known, before Qt may need to say it.
std::string noDisplay;

void SayNoDisplay() { std::fputs(noDisplay.c_str(), stderr); }

QtMessageHandler qtMessages = nullptr;

// While the application starts, Qt's one fatal message is that the window has nowhere to go
// (no display at DISPLAY, no compositor at WAYLAND_DISPLAY, no such platform): it is told as
// the missing display is, and the program ends with status 1 rather than an abort.
void NoDisplayEndsCleanly(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        SayNoDisplay();
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::_Exit(1);
    }
    if (qtMessages != nullptr) {
        qtMessages(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

// The class module for a command-line task; nothing, once it said why, when it cannot be loaded.
const ClassModule* ClassModuleOrSay() {
    std::string error;
    const ClassModule* module = LoadClassModule(&error);
    if (module == nullptr) std::fprintf(stderr, "%s\n", error.c_str());
    return module;
}

// A history only the window makes: the sender waits until it exists, so that the file is made
// the learner's own and a damaged one is put aside in one place.
std::unique_ptr<RunOutbox> OpenOutbox(const std::string& path, HistoryOptions options) {
    if (!std::filesystem::exists(path)) {
        throw HistoryError(Tr("Program", "История ещё не начата."));
    }
    return std::make_unique<SqliteRunHistory>(path, options);
}

// The program, given the way to reach a class server (none: runs wait in the outbox).
int RunProgram(int argc, char* argv[], const RunUploadFactory& makeUpload) {
    const std::string language = EnvironmentLanguage();
    LoadProgramTranslation(language);
    noDisplay = Tr("Program",
                   "Нет дисплея: окну программы нужен сеанс X11 или Wayland "
                   "(переменная DISPLAY или WAYLAND_DISPLAY).\n");
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    if (!commandLine.error.empty()) {
        std::fprintf(stderr, "%s\n\n%s", commandLine.error.c_str(), Usage(argv[0]).c_str());
        return 2;
    }
    if (commandLine.help) {
        std::fputs(Usage(argv[0]).c_str(), stdout);
        return 0;
    }
    if (commandLine.classSetup) {
        const ClassModule* module = ClassModuleOrSay();
        if (module == nullptr) return 1;
        const ClassCommandResult setup = module->setUp(*commandLine.classSetup);
        std::fprintf(setup.ok ? stdout : stderr, "%s\n", setup.text.c_str());
        return setup.ok ? 0 : 1;
    }
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const SettingsPlace settings = ChooseSettingsPlace(
        ProgramPath(argv[0]), xdg != nullptr ? xdg : "", home != nullptr ? home : "");
    // Everything that records finished runs and answers questions about them is made here.
    // The history lies in a folder of its own beside the settings; a damaged one is put aside
    // and a new one begun. Its runs also wait in an outbox when a class server is named.
    const RunPlaces places = RunPlacesFor(settings.path, HistoryPathFor(settings.path));
    const std::string& classServer = places.classServer;
    const HistoryOptions historyOptions = places.history;
    const auto openHistory = [&settings,
                              historyOptions](HistoryOpening how = HistoryOpening::kAsFound) {
        return OpenRunHistory(
            MoveFormerHistory(HistoryPathBeside(settings.path), HistoryPathFor(settings.path)),
            static_cast<std::int64_t>(::time(nullptr)), how, historyOptions);
    };

    if (commandLine.exportHistory) {
        const OpenedHistory history = openHistory();
        if (!history.message.empty()) {
            std::fprintf(stderr, "%s\n", history.message.c_str());
        }
        const std::string error = ExportHistory(settings.path, history.history.get(), CourseAt(0),
                                                *commandLine.exportHistory);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        return 0;
    }

    if (commandLine.classReport) {
        const ClassModule* module = ClassModuleOrSay();
        if (module == nullptr) return 1;
        const ClassCommandResult report = module->report(
            settings.path, *commandLine.classReport, static_cast<std::int64_t>(::time(nullptr)));
        // The count goes to stderr, so a report on standard output stays a plain CSV.
        std::fprintf(stderr, "%s\n", report.text.c_str());
        return report.ok ? 0 : 1;
    }

    if (commandLine.printLesson) {
        const PrintedLesson lesson =
            commandLine.printPractice
                ? PracticeText(*commandLine.printLesson, *commandLine.printPractice)
                : CourseLessonText(*commandLine.printLesson, commandLine.printLessonNumber);
        std::fprintf(lesson.ok ? stdout : stderr, "%s\n", lesson.text.c_str());
        return lesson.ok ? 0 : 1;
    }

    if (commandLine.printAdaptive) {
        const OpenedHistory history = openHistory();
        const PrintedDrill lesson =
            AdaptiveForStartProfile(settings.path, history.history.get(), CourseAt(0));
        if (!lesson.notice.empty()) std::fprintf(stderr, "%s\n", lesson.notice.c_str());
        std::fprintf(lesson.ok ? stdout : stderr, "%s\n", lesson.text.c_str());
        return lesson.ok ? 0 : 1;
    }

    if (commandLine.printDrill) {
        const OpenedHistory history = openHistory();
        const PrintedDrill drill =
            DrillForStartProfile(settings.path, history.history.get(), CourseAt(0));
        if (!drill.notice.empty()) std::fprintf(stderr, "%s\n", drill.notice.c_str());
        std::fprintf(drill.ok ? stdout : stderr, "%s\n", drill.text.c_str());
        return drill.ok ? 0 : 1;
    }

    // Without a display Qt would abort; say what is missing instead.
    const auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    if (!commandLine.platformGiven && unset("DISPLAY") && unset("WAYLAND_DISPLAY") &&
        unset("QT_QPA_PLATFORM")) {
        SayNoDisplay();
        return 1;
    }

    // The menu bar carries the error indicator, so it stays in the window on every desktop.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    FontConfigWarmUp fonts;
    qtMessages = qInstallMessageHandler(NoDisplayEndsCleanly);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessages);
    QApplication::setStyle(new AppStyle());
    fonts.Join();
    QApplication::setApplicationName("tappalundo");
    QApplication::setDesktopFileName("tappalundo");
    InstallTranslations(language);
    // The dialogs follow the desktop's text size; the program's own face replaces it after.
    KeepDesktopText(DesktopTextFactor(QApplication::font()));
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    QApplication::setFont(font);

    std::unique_ptr<MainWindow> window;
    // Opened at its first need; what opening it had to say is told over the window then.
    LazyRunHistory history(openHistory, [&window](const std::string& message) {
        QMessageBox box(QMessageBox::Information, QString(kAppTitle),
                        QString::fromStdString(message), QMessageBox::Ok, window.get());
        RunModal(box);
    });
    // The sender reports from its own thread; the window shows it in its own. Made before the
    // window, whose form tells it the profile signed in; it stops before the window goes.
    const std::unique_ptr<OutboxThread> outbox = StartClassOutbox(
        classServer, makeUpload,
        [path = HistoryPathFor(settings.path), historyOptions] {
            return OpenOutbox(path, historyOptions);
        },
        [&window](const OutboxStatus& status) {
            QMetaObject::invokeMethod(
                qApp,
                [&window, status] {
                    if (window) window->ShowOutbox(status);
                },
                Qt::QueuedConnection);
        });
    std::vector<RunSink*> sinks;
    if (outbox) sinks.push_back(outbox.get());
    try {
        window = std::make_unique<MainWindow>(settings.path, &history, sinks);
    } catch (const std::exception& e) {
        ReportError(nullptr, e.what());
        return 1;
    }
    QuitOnTerminationSignals();
    window->show();
    if (!settings.copiedFrom.empty() &&
        !Tell(window.get(), Qtr("Program",
                                "Папку программы нельзя изменять, поэтому "
                                "настройки из файла «%1» перенесены в «%2». "
                                "Теперь они хранятся там.")
                                .arg(QFile::decodeName(settings.copiedFrom.c_str()),
                                     QFile::decodeName(settings.path.c_str())))) {
        return 0;
    }
    if (!settings.anothersFile.empty() &&
        !Tell(window.get(), Qtr("Program",
                                "Файл настроек «%1» принадлежит другому "
                                "пользователю, поэтому ваши настройки хранятся "
                                "отдельно, в «%2».")
                                .arg(QFile::decodeName(settings.anothersFile.c_str()),
                                     QFile::decodeName(settings.path.c_str())))) {
        return 0;
    }
    const int code = QApplication::exec();
    window.reset();
    return code;
}

}  // namespace

int main(int argc, char* argv[]) { return RunProgram(argc, argv, MakeClassUpload); }
