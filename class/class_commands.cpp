/*
 * Runs the two class-store tasks and turns each outcome into a ClassCommandResult whose text is
 * ready to show. Both open a ClassConnection for the length of one try block and convert a
 * ClassError into a failed result. The report passes through the settings file, the server, the
 * CSV text and the output in that order, and stops at the first step that fails.
 */
#include "class/class_commands.h"

#include <cerrno>

#include "class/class_report.h"
#include "class/class_schema.h"
#include "profiles/atomic_file.h"
#include "profiles/profile_store.h"
#include "profiles/settings_file.h"
#include "text/cp1251.h"
#include "text/ui_text.h"
#include "text/utf8_message.h"

// Compares the store's version before and after the setup to choose the message, so running it
// again on a current store succeeds and reports no change.
ClassCommandResult SetUpClassCommand(const std::string& conninfo) {
    try {
        ClassConnection connection(conninfo);
        const ClassSetup setup = SetUpClassStore(connection);
        const std::string version = std::to_string(setup.versionAfter);
        if (setup.versionBefore == setup.versionAfter) {
            return {true, Arg(Tr("ClassCommands",
                                 "Хранилище класса уже в версии %1: ничего не изменено."),
                              version)};
        }
        // Zero before the setup counts as a new store; going from 1 to 3, say, falls through to
        // the upgrade message.
        if (setup.versionBefore == 0) {
            return {true, Arg(Tr("ClassCommands",
                                 "Хранилище класса создано, версия %1: таблицы в схеме "
                                 "tappalundo, роли tappalundo_learner, "
                                 "tappalundo_teacher и tappalundo_class."),
                              version)};
        }
        return {true,
                Arg(Arg(Tr("ClassCommands", "Хранилище класса обновлено с версии %1 до версии %2."),
                        std::to_string(setup.versionBefore)),
                    version)};
    } catch (const ClassError& e) {
        // Other exception types are not caught here and reach the caller.
        return {false, e.what()};
    }
}

ClassCommandResult ClassReportCommand(const std::string& settingsPath, const std::string& csvPath,
                                      std::int64_t now) {
    if (const std::string refusal = SettingsFileRefusal(settingsPath); !refusal.empty()) {
        return {false, refusal};
    }
    std::string server = ProfileStore(settingsPath).ClassServer();
    if (server.empty()) {
        return {false, Arg(Tr("ClassCommands",
                              "В файле настроек «%1» не указан сервер класса: нужен ключ "
                              "ClassServer в разделе ROOT."),
                           FileNameUtf8(settingsPath))};
    }
    // The settings file is Windows-1251; a server is named in UTF-8.
    if (!IsValidUtf8(server)) server = Cp1251ToUtf8(server);
    // The whole report is built in memory first, so a failed connection or query returns before
    // anything is written to csvPath.
    std::string csv;
    std::size_t learners = 0;
    try {
        ClassConnection connection(server);
        const std::vector<ClassReportRow> rows = ReadClassReport(connection, now);
        learners = rows.size();
        csv = ClassReportCsv(rows);
    } catch (const ClassError& e) {
        return {false, std::string(e.what()) + Tr("ClassCommands", "\nОтчёт не записан.")};
    }
    const bool toStandardOutput = csvPath == "-";
    if (!(toStandardOutput ? WriteToStandardOutput(csv) : WriteExport(csvPath, csv))) {
        // Read errno before building the message, since the calls that do so may overwrite it.
        const std::string error = SystemErrorUtf8(errno);
        return {false,
                toStandardOutput
                    ? Arg(Tr("ClassCommands", "Не удалось записать отчёт в стандартный вывод: %1"),
                          error)
                    : Arg(Arg(Tr("ClassCommands", "Не удалось записать файл «%1»: %2"),
                              FileNameUtf8(csvPath)),
                          error)};
    }
    // A report without learners is still written and succeeds with a count of 0.
    return {true, Arg(Tr("ClassCommands", "Учеников в отчёте: %1."), std::to_string(learners))};
}
