/*
 * Keeps two translators, one for the program's texts and one for Qt's, and switches both to a
 * language. LoadProgramTranslation empties the first, refills it from the embedded files and gives
 * the logic a lookup into it; InstallTranslations calls it, then puts both into the application.
 */
#include "qt/translations.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

#include "qt/translation_files.h"
#include "text/ui_text.h"

namespace {

// Both live as long as the program.
QTranslator& ProgramTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator& QtTranslator() {
    static QTranslator translator;
    return translator;
}

constexpr std::string_view kPrefix = "tappalundo_";

std::string LookUp(const char* context, const char* source) {
    return ProgramTranslator().translate(context, source).toStdString();
}

}  // namespace

std::vector<std::string> ProgramLanguages() {
    std::vector<std::string> languages;
    for (std::string_view name : TranslationNames()) {
        // "tappalundo_en" gives "en"; a name without the prefix is skipped.
        if (name.substr(0, kPrefix.size()) == kPrefix) {
            languages.emplace_back(name.substr(kPrefix.size()));
        }
    }
    return languages;
}

std::string EnvironmentLanguage() {
    return UiLanguage([](const char* name) -> const char* { return std::getenv(name); },
                      ProgramLanguages());
}

void LoadProgramTranslation(const std::string& language) {
    QTranslator& translator = ProgramTranslator();
    if (QCoreApplication::instance() != nullptr) QCoreApplication::removeTranslator(&translator);
    // Taken away first, so that the logic holds no lookup when nothing gets loaded below.
    SetUiTranslator(nullptr);
    (void)translator.load(QString());  // empties it
    const std::vector<std::string_view> files = TranslationFiles();
    const std::vector<std::string_view> names = TranslationNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (language.empty() || names[i] != std::string(kPrefix) + language) continue;
        // QTranslator does not copy these bytes, so they must outlive it; `files` holds only views
        // of them.
        if (translator.load(reinterpret_cast<const uchar*>(files[i].data()),
                            static_cast<int>(files[i].size()))) {
            SetUiTranslator(LookUp);
        }
    }
}

bool InstallTranslations(const std::string& language) {
    LoadProgramTranslation(language);
    if (!ProgramTranslator().isEmpty()) QCoreApplication::installTranslator(&ProgramTranslator());
    QTranslator& qt = QtTranslator();
    QCoreApplication::removeTranslator(&qt);
    // Qt's own texts are English, so Russian needs a file here too: "" asks for "qtbase_ru".
    const QString name =
        QStringLiteral("qtbase_") + QString::fromStdString(language.empty() ? "ru" : language);
    // On failure the program's own translation stays installed.
    if (!qt.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    return QCoreApplication::installTranslator(&qt);
}
