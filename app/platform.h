#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "keyboard/keyboard_view.h"
#include "practice/adaptive_lesson.h"

// What the main window's logic needs of the screen, the clock and the desktop (the keyboard's
// caps and layout are in keyboard/keyboard_view.h). The Qt layer implements these; tests use the
// fakes in tests/fakes. Texts are UTF-8: captions, labels, messages, names. The text area alone
// holds Windows-1251, since the typing logic compares and counts its bytes.

// The rich text area holding the text to type (Memo1), one Windows-1251 byte a position.
// Positions are 0-based; a line break is one position that reads as carriage return (13).
class ITextArea {
  public:
    virtual ~ITextArea() = default;
    virtual void Clear() = 0;
    virtual void SetFontSize(int points) = 0;
    // Puts `text` in as the first line (line feeds and carriage returns break lines).
    virtual void InsertFirstLine(std::string_view text) = 0;
    // Replaces the whole text by `text` in which each carriage return is one line break.
    virtual void SetText(std::string_view text) = 0;
    // The character at `position`, or 0 where there is none (the end of the text included).
    virtual unsigned char CharAt(int position) const = 0;
    // Number of character positions.
    virtual int TextLength() const = 0;
    virtual int LineCount() const = 0;
    // Current style: bold, underlined, 14 points; brought into view. Typed style: plain, 12 points.
    virtual void SetCurrentStyle(int position) = 0;
    virtual void SetTypedStyle(int position) = 0;
    // Replaces one character, keeping its style.
    virtual void ReplaceChar(int position, unsigned char c) = 0;
    virtual void SetCaret(int position) = 0;
    struct Caret {
        int x;  // column in the displayed line
        int y;  // displayed (wrapped) line from the top of the text
    };
    virtual Caret CaretPos(int position) const = 0;
    virtual void ScrollLineDown() = 0;
};

class IScrollBar {
  public:
    virtual ~IScrollBar() = default;
    virtual int Position() const = 0;
    // Clamped into the bar's range; the change handler runs only when the position really
    // changes.
    virtual void SetPosition(int position) = 0;
    virtual int Max() const = 0;
    virtual void SetOnChange(std::function<void()> handler) = 0;
};

class ILabel {
  public:
    virtual ~ILabel() = default;
    virtual void SetCaption(std::string_view caption) = 0;
};

class IMenuItem {
  public:
    virtual ~IMenuItem() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

class ITimer {
  public:
    virtual ~ITimer() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetInterval(int milliseconds) = 0;
    virtual void SetOnTick(std::function<void()> handler) = 0;
};

class IMainWindow {
  public:
    virtual ~IMainWindow() = default;
    virtual void SetCaption(std::string_view caption) = 0;
    virtual int Top() const = 0;
    virtual int Left() const = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetLeft(int left) = 0;
    // Shrinks the window towards its centre over `milliseconds`, then hides it.
    virtual void AnimateHide(int milliseconds) = 0;
    // Ends the application once the current handler returns.
    virtual void Terminate() = 0;
};

// Thrown by a modal box or dialog when the program is ending while it is open (a termination
// signal came): the handler that opened it stops there, and the program ends as on "Выход".
struct ProgramEnds {};

// Each of these is modal and may throw ProgramEnds.
class IDialogs {
  public:
    virtual ~IDialogs() = default;
    enum class Buttons { kOk, kOkCancel, kYesNo };
    enum class Result { kOk, kCancel, kYes, kNo };
    virtual Result MessageBox(std::string_view text, std::string_view title, Buttons buttons) = 0;
    virtual void ShowMessage(std::string_view text) = 0;
    // The open-file dialog, opening in `folder` (the working folder when empty), offering the
    // files `filter` names: a description and its patterns, then the next pair, all joined by
    // "|" ("Тексты|*.txt"). True with `path` (file-system bytes) when a name was confirmed; the
    // file need not exist.
    virtual bool OpenFile(std::string_view filter, const std::string& folder,
                          std::string& path) = 0;
    virtual void ShowAbout() = 0;
};

// The sign-in dialog: a name, a password, and whether to load the profile at start. Name and
// password hold only characters Windows-1251 has, in which the settings file names profiles.
class ISignInDialog {
  public:
    virtual ~ISignInDialog() = default;
    // Shows the dialog modally; true when it was closed with OK. May throw ProgramEnds.
    virtual bool ShowModal() = 0;
    virtual std::string Name() const = 0;
    virtual void ClearName() = 0;
    virtual std::string Password() const = 0;
    virtual void ClearPassword() = 0;
    virtual bool LoadAtStart() const = 0;
    virtual void SetLoadAtStart(bool checked) = 0;
};

// The statistics window: one profile's progress, read from the run history.
class IStatisticsView {
  public:
    virtual ~IStatisticsView() = default;
    virtual void ShowStatistics(const std::string& profileKey, int minSpeed,
                                int maxErrorPercent) = 0;
};

// The strip beside the text during adaptive lessons: the letters unlocked, the next one, and
// how close each is to the target.
class IAdaptiveView {
  public:
    virtual ~IAdaptiveView() = default;
    virtual void ShowAdaptive(const AdaptiveState& state) = 0;
    virtual void HideAdaptive() = 0;
};

class ISound {
  public:
    virtual ~ISound() = default;
    virtual void Beep() = 0;          // a wrong key
    virtual void QuestionBeep() = 0;  // the pacer caught up
};

class IClock {
  public:
    virtual ~IClock() = default;
    // Milliseconds from an arbitrary origin; 32 bits, wrapping after about 49.7 days.
    virtual std::uint32_t GetTickCount() const = 0;
    // The time of day: UTC seconds since the epoch.
    virtual std::int64_t UtcSeconds() const = 0;
};
