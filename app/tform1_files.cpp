// Free typing of any text file.
#include <algorithm>
#include <stdexcept>

#include "app/tform1.h"
#include "keyboard/stand_ins.h"
#include "lessons/free_typing.h"
#include "text/text_file.h"
#include "text/ui_text.h"
#include "text/utf8_message.h"

void TForm1::openfileClick() {
    c_.Timer1.SetEnabled(false);
    std::string path;
    if (!c_.dialogs.OpenFile(Tr("Files", "текстовые фйлы|*.txt"), profiles_.LastFolder(), path)) {
        return;
    }
    OpenTextFile(WithTextExtension(path));
}

void TForm1::OpenTextFile(const std::string& path) {
    // Read before anything changes: a file that cannot be typed (unreadable, empty, not text,
    // nothing but characters no key types) is refused with a message and leaves the program as
    // it was.
    const std::string text = WithStandIns(LoadTextFile(path));
    if (std::none_of(text.begin(), text.end(),
                     [](char c) { return HasKey(static_cast<unsigned char>(c)); })) {
        throw UserMessage(
            Arg(Tr("Files", "В файле «%1» нет ни одного знака, который набирается на клавиатуре"),
                FileNameUtf8(path)));
    }
    errors_.SetLevel(0);
    RefreshErrorIndicator();
    marks_.ClearNextKey();
    c_.Memo1.Clear();
    c_.Memo1.SetFontSize(12);
    c_.Memo1.SetText(text);
    run_.loaded = LoadedText::File(path);
    HideAdaptiveStrip();
    marks_.ResetKeyColors();
    c_.N3.SetEnabled(false);
    run_.fileMode = true;
    run_.textLength = c_.Memo1.TextLength();
    c_.Memo1.SetCaret(0);
    RecomputeAllowedErrors();
    run_.running = false;
    c_.Stop.SetEnabled(false);
    run_.lessonMode = false;
    c_.window.SetCaption(kAppTitle);
    pacer_.Reset();
    try {
        profiles_.SetLastFolder(FolderOf(path));
    } catch (const SettingsWriteError&) {
        // Only a convenience: a settings file that cannot be written says so elsewhere.
    }
}
