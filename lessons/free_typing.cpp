// Free typing of any text file.
#include "lessons/free_typing.h"

#include <sys/stat.h>

#include "app/tform1.h"
#include "profiles/settings_keys.h"
#include "text/cp1251.h"
#include "text/text_file.h"

std::string WithTextExtension(const std::string& path) {
    struct stat st {};
    const auto slash = path.rfind('/');
    const auto name = slash == std::string::npos ? 0 : slash + 1;
    const bool hasExtension = path.find('.', name) != std::string::npos;
    if (hasExtension || ::stat(path.c_str(), &st) == 0) {
        return path;
    }
    return path + ".txt";
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

void TForm1::openfileClick() {
    c_.Timer1.SetEnabled(false);
    std::string path;
    static const std::string filter = Utf8ToCp1251("текстовые фйлы|*.txt");
    const std::string folder = iniFile_->ReadString(settings::kRoot, settings::kLastFolder, "");
    if (!c_.dialogs.OpenFile(filter, folder, path)) {
        return;
    }
    path = WithTextExtension(path);
    // Read before anything changes: a file that cannot be typed (unreadable, empty, not text)
    // is refused with a message and leaves the program as it was.
    const std::string text = LoadTextFile(path);
    errorLevel = 0;
    RefreshErrorIndicator();
    ClearNextKey();
    c_.Memo1.Clear();
    c_.Memo1.SetFontSize(12);
    c_.Memo1.SetText(text);
    loadedLesson_ = 0;
    ResetKeyColors();
    c_.N3.SetEnabled(false);
    fileMode = true;
    textLength = c_.Memo1.TextLength();
    c_.Memo1.SetCaret(0);
    RecomputeAllowedErrors();
    running = false;
    c_.Stop.SetEnabled(false);
    lessonMode = false;
    c_.window.SetCaption(kAppTitle);
    pacerPos = 0;
    try {
        iniFile_->WriteString(settings::kRoot, settings::kLastFolder, FolderOf(path));
    } catch (const SettingsWriteError&) {
        // Only a convenience: a settings file that cannot be written says so elsewhere.
    }
}
