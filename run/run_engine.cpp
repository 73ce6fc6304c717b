// The typing run: key events checked against the text, the cursor and its highlighting, the
// run's clock and its statistics.
#include <string>

#include "app/tform1.h"
#include "text/cp1251.h"
#include "text/number_format.h"

void TForm1::FormKeyDown(std::uint16_t key) {
    if (c_.Memo1.LineCount() == 0 || (userCount == 0 && !fileMode)) {
        return;
    }
    if (!running) {
        startClick();
    }
    ApplyPacerStartRule();
    PressKeyPanel(key);
}

void TForm1::FormKeyPress(unsigned char key) { KeyPress(key); }

void TForm1::FormKeyPressForeign() { KeyPress(std::nullopt); }

void TForm1::KeyPress(std::optional<unsigned char> key) {
    if ((userCount == 0 && !fileMode) || !running) {
        return;
    }
    const unsigned char expected = CharAt();
    if (key == expected) {
        correctCount += 1.0;
        cursor += 1;
        AdvanceCursor();
        return;
    }
    c_.sound.Beep();
    if (fileMode) {
        CountError();
    } else if (lessonMode && c_.window.Caption() != kAppTitle) {
        CountError();
    }
}

void TForm1::FormKeyUp(std::uint16_t key) {
    if (userCount != 0 || fileMode) {
        ReleaseKeyPanel(key);
    }
}

void TForm1::startClick() {
    correctCount = 0.0;
    errorCount = 0.0;
    startTick = c_.clock.GetTickCount();
    if (!fileMode) {
        lessonMode = true;
        c_.N3.SetEnabled(false);
    }
    running = true;
    c_.Stop.SetEnabled(true);
    if (cursor != 0) {
        c_.Memo1.SetTypedStyle(cursor);
    }
    cursor = 0;
    c_.Memo1.SetCurrentStyle(0);
}

unsigned char TForm1::CharAt() const { return c_.Memo1.CharAt(cursor); }

void TForm1::AdvanceCursor() {
    const unsigned char typed = c_.Memo1.CharAt(cursor - 1);
    ColorKeyForChar(typed, RestingKeyColor(typed));
    unsigned char next = c_.Memo1.CharAt(cursor);

    // In file mode the text moves up a line whenever the first character of the fifth or a
    // later displayed line has been typed, so the line being typed stays in view.
    if (fileMode) {
        const auto caret = c_.Memo1.CaretPos(cursor);
        if (caret.y >= 4 && caret.x == 1) {
            c_.Memo1.ScrollLineDown();
        }
    }

    for (;;) {
        if (next == 0 && cursor == textLength) {
            c_.Memo1.SetTypedStyle(cursor - 1);
            if (lessonMode) {
                FinishRun(running);
            } else if (fileMode) {
                StopClick();
            }
            return;
        }
        if (next != 0 || cursor >= textLength) {
            break;
        }
        // Positions that hold no character are stepped over.
        c_.Memo1.SetTypedStyle(cursor - 1);
        cursor += 1;
        next = c_.Memo1.CharAt(cursor);
    }
    c_.Memo1.SetCurrentStyle(cursor);
    ColorKeyForChar(next, nextKeyColor);
    c_.Memo1.SetTypedStyle(cursor - 1);
}

void TForm1::StopClick() {
    c_.N3.SetEnabled(true);
    c_.Timer1.SetEnabled(false);
    pacerPos = 0;
    running = false;
    c_.Stop.SetEnabled(false);
    ClearNextKey();

    const std::uint32_t elapsed = c_.clock.GetTickCount() - startTick;
    // A run that ends within the tick it started in has no measurable speed: show 0.
    const double speed = elapsed == 0 ? 0.0 : correctCount / (elapsed * 0.001) * 60;
    speedText = CutNumberText(speed, c_.decimalSeparator);
    if (correctCount != 0.0) {
        errorPercentText = CutNumberText(errorCount / (correctCount * 0.01), c_.decimalSeparator);
    }
    if (lessonMode) {
        FinishRun(false);
    } else {
        static const std::string prefix = Utf8ToCp1251("Вы набирали текст со скоростью: ");
        static const std::string suffix = Utf8ToCp1251(" симв/мин.");
        c_.window.SetCaption(prefix + speedText + suffix);
        RefreshErrorIndicator();
    }
    lessonMode = false;
}
