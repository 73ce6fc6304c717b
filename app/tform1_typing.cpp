// The typing run: key events checked against the text, the cursor and its highlighting, the
// run's clock and its figures, and the pictured keys that follow.
#include <string>

#include "app/tform1.h"
#include "keyboard/command_key.h"
#include "keyboard/stand_ins.h"
#include "text/ui_text.h"

bool TForm1::CanType() const {
    return c_.Memo1.LineCount() != 0 && (userCount_ != 0 || run_.fileMode);
}

void TForm1::FormKeyDown(std::uint16_t key, HeldModifiers held) {
    if (!CanType()) {
        return;
    }
    // A command's key (Ctrl pressed on its way to Ctrl+U, a zoom step) is no keystroke: it
    // neither starts a run nor its clock, and sign-in stays open.
    if (!IsCommandKey(key, held)) {
        if (!run_.running) {
            startClick();
        }
        ApplyPacerStartRule();
    }
    marks_.PressKeyPanel(key);
}

void TForm1::FormKeyPress(unsigned char key) { KeyPress(key); }

void TForm1::FormKeyPressForeign() { KeyPress(std::nullopt); }

void TForm1::KeyPress(std::optional<unsigned char> key) {
    if ((userCount_ == 0 && !run_.fileMode) || !run_.running) {
        if (!CanType()) {
            ShowHint(TypingHint::kSignInOrOpenFile);  // keys that do nothing, and nothing says why
        }
        return;
    }
    marks_.FollowLayout();
    const unsigned char expected = CharAt();
    const Layout layout = c_.layout.Active();
    const std::string unpictured = c_.layout.Unpictured();
    if (key == expected) {
        if (unpictured.empty()) {
            HideHint();
        } else {
            ShowHint(NotPictured(unpictured));
        }
        const std::uint32_t now = c_.clock.GetTickCount();
        recorder_.Hit(expected, now, layout);
        run_.correctCount += 1.0;
        run_.cursor += 1;
        AdvanceCursor();
        return;
    }
    c_.sound.Beep();
    ShowHint(unpictured.empty() ? HintForWrongKey(expected, key, layout, c_.layout.CapsLockOn())
                                : NotPictured(unpictured));
    // In a lesson run, errors count only while a lesson of the course is up (not, say, the
    // welcome text typed by a registered user).
    if (run_.fileMode ||
        (run_.lessonMode && (run_.loaded.IsLesson() || run_.loaded.IsDrill() ||
                             run_.loaded.IsAdaptive() || run_.loaded.IsPractice()))) {
        recorder_.Miss(expected, key.value_or(0), layout);
        CountError();
    }
}

void TForm1::ShowHint(const TypingHint& hint) {
    if (hint != TypingHint::kNone && c_.hints != nullptr) {
        c_.hints->ShowHint(hint);
        hintShown_ = true;
    }
}

void TForm1::HideHint() {
    if (hintShown_ && c_.hints != nullptr) {
        c_.hints->HideHint();
    }
    hintShown_ = false;
}

void TForm1::FormKeyUp(std::uint16_t key) {
    if (userCount_ != 0 || run_.fileMode) {
        marks_.ReleaseKeyPanel(key);
    }
}

void TForm1::KeyboardRegained(const std::vector<std::uint16_t>& heldKeys) {
    marks_.RaiseReleased(heldKeys);
}

void TForm1::LayoutChanged() {
    marks_.FollowLayout();
    const std::string unpictured = c_.layout.Unpictured();
    if (!unpictured.empty() && CanType()) {
        ShowHint(NotPictured(unpictured));
    }
}

void TForm1::startClick() {
    const int previous = run_.cursor;
    run_.Start(c_.clock.GetTickCount());
    recorder_.Start(run_.startTick);
    if (!run_.fileMode) {
        run_.lessonMode = true;
        c_.N3.SetEnabled(false);
    }
    c_.Stop.SetEnabled(true);
    if (previous != 0) {
        c_.Memo1.SetTypedStyle(previous);
    }
    // Positions at the start with nothing to type are stepped over, as AdvanceCursor steps
    // over those further on; the last position stays, so a run always has one to type.
    while (run_.cursor + 1 < run_.textLength && ReadPosition(run_.cursor) == 0) {
        c_.Memo1.SetTypedStyle(run_.cursor);
        run_.cursor += 1;
    }
    c_.Memo1.SetCurrentStyle(run_.cursor);
}

unsigned char TForm1::ReadPosition(int position) const {
    const unsigned char c = c_.Memo1.CharAt(position);
    return HasKey(c) ? c : 0;
}

unsigned char TForm1::CharAt() const { return ReadPosition(run_.cursor); }

void TForm1::AdvanceCursor() {
    int& cursor = run_.cursor;
    const unsigned char typed = ReadPosition(cursor - 1);
    marks_.ColorKeyForChar(typed, marks_.RestingKeyColor(typed));
    unsigned char next = ReadPosition(cursor);

    // In file mode the text moves up a line whenever the first character of the fifth or a
    // later displayed line has been typed, so the line being typed stays in view.
    if (run_.fileMode) {
        const auto caret = c_.Memo1.CaretPos(cursor);
        if (caret.y >= 4 && caret.x == 1) {
            c_.Memo1.ScrollLineDown();
        }
    }

    for (;;) {
        if (next == 0 && cursor == run_.textLength) {
            c_.Memo1.SetTypedStyle(cursor - 1);
            recorder_.WillStopBy(RunRecorder::StopReason::kTextEnd);
            if (run_.lessonMode) {
                FinishRun(run_.running);
            } else if (run_.fileMode) {
                StopClick();
            }
            return;
        }
        if (next != 0 || cursor >= run_.textLength) {
            break;
        }
        // Positions that hold no character are stepped over.
        c_.Memo1.SetTypedStyle(cursor - 1);
        cursor += 1;
        next = ReadPosition(cursor);
    }
    c_.Memo1.SetCurrentStyle(cursor);
    marks_.ColorKeyForChar(next, KeyMarks::kNextKeyColor);
    c_.Memo1.SetTypedStyle(cursor - 1);
}

void TForm1::StopClick() {
    const bool wasRunning = run_.running;
    c_.N3.SetEnabled(true);
    c_.Timer1.SetEnabled(false);
    pacer_.Reset();
    c_.Stop.SetEnabled(false);
    marks_.ClearNextKey();
    const std::uint32_t now = c_.clock.GetTickCount();
    run_.Stop(now, c_.decimalSeparator);
    if (wasRunning) {
        // What stopped the run says how it ended: the user (the menu), its text's end, the
        // error limit or the pacer. A lesson typed to its end is recorded once it is judged.
        const auto reason = recorder_.Stopped(run_, *course_, currentProfile_,
                                              c_.clock.UtcSeconds(), c_.layout.Active());
        if (reason != RunRecorder::StopReason::kTextEnd || !run_.lessonMode) {
            Record(RunRecorder::OutcomeOf(reason));
        }
    } else {
        recorder_.WillStopBy(RunRecorder::StopReason::kUser);
    }
    if (run_.lessonMode) {
        FinishRun(false);
    } else {
        c_.window.SetCaption(
            Arg(Tr("Typing", "Вы набирали текст со скоростью: %1 симв/мин."), run_.speedText));
        RefreshErrorIndicator();
    }
    run_.lessonMode = false;
}
