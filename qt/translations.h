#pragma once

// The program speaks Russian: Qt's standard dialogs and buttons (the file dialog, "Отмена")
// are shown in Russian whatever the desktop's language. Returns false when Qt's Russian
// translation is not installed; the dialogs then keep their English.
bool LoadRussianTranslations();
