// Free typing of any text file.
#include "app/tform1.h"
#include "lessons/cp1251.h"
#include "lessons/text_file.h"

void TForm1::openfileClick() {
    c_.Timer1.SetEnabled(false);
    std::string path;
    static const std::string filter = Utf8ToCp1251("текстовые фйлы|*.txt");
    if (!c_.dialogs.OpenFile(filter, path)) {
        return;
    }
    errorLevel = 0;
    RefreshErrorIndicator();
    ClearNextKey();
    c_.Memo1.Clear();
    c_.Memo1.SetFontSize(12);
    c_.Memo1.SetText(LoadTextFile(path));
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
}
