#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

// The interface speaks the learner's language: the program's own texts (written in Russian,
// translated in data/translations/) and Qt's standard dialogs and buttons (the file dialog,
// "Отмена"), both in the language the environment asks for (UiLanguage), Russian when it asks
// for one the program has no translation for.

// A text of the Qt layer in the interface's language; `context` groups it for the translators.
inline QString Qtr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// The languages the program has translations for, by code ("en", "uk").
std::vector<std::string> ProgramLanguages();

// The language the environment asks for: a code of ProgramLanguages(), or "" for Russian.
std::string EnvironmentLanguage();

// Loads the program's translation into `language` ("": none, the Russian itself) and hands it
// to the logic's texts. Needs no application: the command line's messages use it too.
void LoadProgramTranslation(const std::string& language);

// Installs the program's translation into `language` and Qt's own translation of the same
// language into the application, in place of any installed before. Returns false when Qt's
// translation is not installed; the standard dialogs then keep their English.
bool InstallTranslations(const std::string& language);
