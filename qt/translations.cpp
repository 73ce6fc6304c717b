/*
 * Loads Qt's Russian base catalogue and installs it on the application.
 */
#include "qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool LoadRussianTranslations() {
    static QTranslator translator;  // lives as long as the application
    // A filled translator marks an earlier successful load, so a repeat call installs nothing
    // again.
    if (!translator.isEmpty()) {
        return true;
    }
    if (!translator.load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(&translator);
}
