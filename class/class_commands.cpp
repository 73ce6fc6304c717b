#include "class/class_commands.h"

#include <cerrno>

#include "class/class_report.h"
#include "class/class_schema.h"
#include "profiles/atomic_file.h"
#include "profiles/profile_store.h"
#include "profiles/settings_file.h"
#include "text/cp1251.h"
#include "text/utf8_message.h"

ClassCommandResult SetUpClassCommand(const std::string& conninfo) {
    try {
        ClassConnection connection(conninfo);
        const ClassSetup setup = SetUpClassStore(connection);
        const std::string version = std::to_string(setup.versionAfter);
        if (setup.versionBefore == setup.versionAfter) {
            return {true, "Хранилище класса уже в версии " + version + ": ничего не изменено."};
        }
        if (setup.versionBefore == 0) {
            return {true, "Хранилище класса создано, версия " + version +
                              ": таблицы в схеме tappalundo, роли tappalundo_learner, "
                              "tappalundo_teacher и tappalundo_class."};
        }
        return {true, "Хранилище класса обновлено с версии " + std::to_string(setup.versionBefore) +
                          " до версии " + version + "."};
    } catch (const ClassError& e) {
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
        return {false, "В файле настроек «" + FileNameUtf8(settingsPath) +
                           "» не указан сервер класса: нужен ключ ClassServer в разделе ROOT."};
    }
    // The settings file is Windows-1251; a server is named in UTF-8.
    if (!IsValidUtf8(server)) server = Cp1251ToUtf8(server);
    std::string csv;
    std::size_t learners = 0;
    try {
        ClassConnection connection(server);
        const std::vector<ClassReportRow> rows = ReadClassReport(connection, now);
        learners = rows.size();
        csv = ClassReportCsv(rows);
    } catch (const ClassError& e) {
        return {false, std::string(e.what()) + "\nОтчёт не записан."};
    }
    const bool toStandardOutput = csvPath == "-";
    if (!(toStandardOutput ? WriteToStandardOutput(csv) : WriteExport(csvPath, csv))) {
        return {false, "Не удалось записать " +
                           (toStandardOutput ? "отчёт в стандартный вывод"
                                             : "файл «" + FileNameUtf8(csvPath) + "»") +
                           ": " + SystemErrorUtf8(errno)};
    }
    return {true, "Учеников в отчёте: " + std::to_string(learners) + "."};
}
