/*
 * In-memory implementations of the platform interfaces, built so that a test can drive the
 * application code without any real window. Calls from that code land in public fields or in lists
 * that grow in call order, and the test reads these afterwards. Input flows the other way through
 * what the test sets: plain fields such as the clock's time, and queues of answers, file paths and
 * dialog entries that are used up from the front. Handlers given to the scroll bar and the timer
 * run synchronously, inside SetPosition and Fire, so their effects are complete when those calls
 * return.
 */
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/platform.h"
#include "fakes/layouts.h"
#include "history/run_sink.h"
#include "keyboard/typing_hint.h"

// Recording fakes of the main window's controls. Deterministic: the clock moves only when a
// test moves it, the timer ticks only when a test fires it. What they record is UTF-8 (a test
// compares captions and messages with plain literals) but for the text area's Windows-1251.

class FakeTextArea : public ITextArea {
  public:
    enum class Style { kNone, kCurrent, kTyped };

    // Must stay as long as styles. Clear and SetText keep the two in step; a test that assigns
    // text directly has to resize styles as well, because SetStyle checks its position against
    // text only.
    std::string text;           // Windows-1251, one byte a position, carriage return for a break
    std::vector<Style> styles;  // per position
    int fontSize = 12;
    int caret = 0;
    int scrolls = 0;
    int columns = 1000;  // characters a displayed line holds before it wraps
    // Only Clear is logged here; insertions and style changes show in the other fields.
    std::vector<std::string> calls;

    void Clear() override {
        text.clear();
        styles.clear();
        calls.push_back("Clear");
    }
    void SetFontSize(int points) override { fontSize = points; }
    // The new line goes on top and a carriage return separates it from the old text, so "b" put
    // before "a" gives "b\ra", while the first line into an empty area gets no break after it.
    // Going through SetText also resets the style of every position to kNone.
    void InsertFirstLine(std::string_view line) override {
        std::string t(line);
        for (char& c : t) {
            if (c == '\n') c = '\r';
        }
        SetText(text.empty() ? t : t + "\r" + text);
    }
    void SetText(std::string_view t) override {
        text.assign(t);
        styles.assign(text.size(), Style::kNone);
    }
    // Positions outside the text give 0. The cast to unsigned keeps Windows-1251 letters above 127
    // positive: byte 0xE0 comes back as 224.
    unsigned char CharAt(int position) const override {
        return position >= 0 && position < TextLength()
                   ? static_cast<unsigned char>(text[static_cast<std::size_t>(position)])
                   : 0;
    }
    int TextLength() const override { return static_cast<int>(text.size()); }
    // Counts breaks, not wrapped lines, so it can differ from the y of CaretPos. "ab\r" has two
    // lines, the last one empty.
    int LineCount() const override {
        if (text.empty()) return 0;
        int lines = 1;
        for (char c : text) lines += c == '\r';
        return lines;
    }
    void SetCurrentStyle(int position) override { SetStyle(position, Style::kCurrent); }
    void SetTypedStyle(int position) override { SetStyle(position, Style::kTyped); }
    void ReplaceChar(int position, unsigned char c) override {
        if (position >= 0 && position < TextLength())
            text[static_cast<std::size_t>(position)] = static_cast<char>(c);
    }
    void SetCaret(int position) override { caret = position; }
    Caret CaretPos(int position) const override {
        // Lines break after each carriage return and wrap every `columns` characters.
        int x = 0;
        int y = 0;
        for (int i = 0; i < position && i < TextLength(); ++i) {
            if (text[static_cast<std::size_t>(i)] == '\r' || x + 1 == columns) {
                x = 0;
                ++y;
            } else {
                ++x;
            }
        }
        return {x, y};
    }
    void ScrollLineDown() override { ++scrolls; }

    // Throws std::out_of_range for a position without a style, where SetStyle silently ignores one
    // outside the text.
    Style StyleAt(int position) const { return styles.at(static_cast<std::size_t>(position)); }
    int CountStyle(Style s) const {
        int n = 0;
        for (Style t : styles) n += t == s;
        return n;
    }

  private:
    void SetStyle(int position, Style s) {
        if (position >= 0 && position < TextLength())
            styles[static_cast<std::size_t>(position)] = s;
    }
};

class FakeScrollBar : public IScrollBar {
  public:
    FakeScrollBar(int min, int max) : min_(min), max_(max) {}
    int Position() const override { return position_; }
    void SetPosition(int position) override {
        // Clamping comes before the comparison, so a push against the end is no change: at 10 in a
        // range of 0 to 10, asking for 15 neither counts nor calls the handler.
        position = position < min_ ? min_ : position > max_ ? max_ : position;
        if (position == position_) return;
        // Stored before the handler runs, so the handler reads the new position, and setting the
        // same position from inside it stops at the check above instead of recursing.
        position_ = position;
        ++changes;
        if (onChange_) onChange_();
    }
    int Max() const override { return max_; }
    void SetOnChange(std::function<void()> handler) override { onChange_ = std::move(handler); }
    int changes = 0;

  private:
    int min_;
    int max_;
    int position_ = 0;
    std::function<void()> onChange_;
};

class FakeLabel : public ILabel {
  public:
    void SetCaption(std::string_view c) override { caption.assign(c); }
    std::string caption;
};

class FakeMenuItem : public IMenuItem {
  public:
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool e) override {
        enabled = e;
        // Counts calls, including those that leave the state as it was.
        ++flips;
    }
    bool enabled = true;
    int flips = 0;
};

class FakeTimer : public ITimer {
  public:
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool e) override { enabled = e; }
    void SetInterval(int ms) override { interval = ms; }
    void SetOnTick(std::function<void()> handler) override { onTick_ = std::move(handler); }
    // A tick arrives only while the timer runs, as with a real one.
    void Fire() {
        // The interval plays no part here. The handler is checked because calling an empty
        // std::function throws.
        if (enabled && onTick_) onTick_();
    }
    bool enabled = false;
    int interval = 300;

  private:
    std::function<void()> onTick_;
};

class FakeWindow : public IMainWindow {
  public:
    void SetCaption(std::string_view c) override { caption.assign(c); }
    int Top() const override { return top; }
    int Left() const override { return left; }
    void SetTop(int t) override { top = t; }
    void SetLeft(int l) override { left = l; }
    void AnimateHide(int milliseconds) override { animatedFor = milliseconds; }
    void Terminate() override { terminated = true; }
    std::string caption = "TAPPALUNDO 1.0";
    int top = 0;
    int left = 0;
    // Empty until AnimateHide is called, which tells a window never hidden from one hidden in 0
    // ms.
    std::optional<int> animatedFor;
    bool terminated = false;
};

class FakeDialogs : public IDialogs {
  public:
    // The buttons offered are ignored: the next scripted answer is returned whatever they are, and
    // kOk once the script runs out. whileOpen does not run here, only in ShowMessage.
    Result MessageBox(std::string_view text, std::string_view title, Buttons) override {
        messages.push_back(std::string(title) + ": " + std::string(text));
        if (answers.empty()) return Result::kOk;
        Result r = answers.front();
        answers.pop_front();
        return r;
    }
    void ShowMessage(std::string_view text) override {
        messages.emplace_back(text);
        if (whileOpen) {
            // Timer ticks and other events arrive while a modal box is open.
            auto hook = std::move(whileOpen);
            // Emptied before the call, since a moved-from function has no specified state. A
            // message shown by the hook itself then doesn't run it again, and the hook may set a
            // new one for the next message.
            whileOpen = nullptr;
            hook(std::string(text));
        }
    }
    // An exhausted queue counts as a cancel, like a nullopt entry, and both leave path untouched.
    // The filter and folder are recorded even then.
    bool OpenFile(std::string_view filter, const std::string& folder, std::string& path) override {
        lastFilter.assign(filter);
        lastFolder = folder;
        if (files.empty()) return false;
        std::optional<std::string> next = files.front();
        files.pop_front();
        if (!next) return false;
        path = *next;
        return true;
    }
    void ShowAbout() override { ++aboutShown; }

    std::deque<std::optional<std::string>> files;  // nullopt: the user cancels
    std::deque<Result> answers;
    std::function<void(const std::string&)> whileOpen;  // runs once, inside the next message
    std::vector<std::string> messages;
    std::string lastFilter;
    std::string lastFolder;
    int aboutShown = 0;
};

class FakeHints : public IHintView {
  public:
    void ShowHint(TypingHint hint) override {
        shown.push_back(hint);
        showing = true;
    }
    void HideHint() override { showing = false; }
    std::vector<TypingHint> shown;
    bool showing = false;
};

class FakeAdaptive : public IAdaptiveView {
  public:
    void ShowAdaptive(const AdaptiveState& state) override {
        shown.push_back(state);
        showing = true;
    }
    void HideAdaptive() override { showing = false; }
    std::vector<AdaptiveState> shown;
    bool showing = false;
};

class FakeStatistics : public IStatisticsView {
  public:
    void ShowStatistics(const std::string& profileKey, int minSpeed, int maxErrorPercent) override {
        // Key, speed and error percentage joined by spaces: "p1", 100 and 5 become "p1 100 5".
        shown.push_back(profileKey + " " + std::to_string(minSpeed) + " " +
                        std::to_string(maxErrorPercent));
    }
    std::vector<std::string> shown;
};

class FakeSound : public ISound {
  public:
    void Beep() override { ++beeps; }
    void QuestionBeep() override { ++questionBeeps; }
    int beeps = 0;
    int questionBeeps = 0;
};

class FakeClock : public IClock {
  public:
    std::uint32_t GetTickCount() const override { return now; }
    // utc is the time at tick 1000, where now starts, and part seconds are dropped: after
    // Advance(2500) the result is utc + 2. The subtraction is unsigned, so a now below 1000 would
    // wrap to a jump of millions of seconds.
    std::int64_t UtcSeconds() const override { return utc + (now - 1000) / 1000; }
    void Advance(std::uint32_t ms) { now += ms; }
    std::uint32_t now = 1000;
    std::int64_t utc = 1'765'800'000;  // 2025-12-15
};

class FakeKeyPanels : public IKeyPanels {
  public:
    FakeKeyPanels() {
        // The arrays have no initializers of their own, so their elements would be indeterminate
        // without these fills.
        colors.fill(clBtnFace);
        lowered.fill(false);
    }
    TColor Color(KeyPanel panel) const override { return colors[Index(panel)]; }
    void SetColor(KeyPanel panel, TColor color) override {
        colors[Index(panel)] = color;
        ++paints;
    }
    bool Lowered(KeyPanel panel) const override { return lowered[Index(panel)]; }
    void SetLowered(KeyPanel panel, bool down) override { lowered[Index(panel)] = down; }

    std::array<TColor, kKeyPanelCount> colors;
    std::array<bool, kKeyPanelCount> lowered;
    int paints = 0;

  private:
    // The arrays are indexed unchecked, so each panel's enum value must be below kKeyPanelCount.
    static std::size_t Index(KeyPanel panel) { return static_cast<std::size_t>(panel); }
};

class FakeLayout : public IKeyboardLayout {
  public:
    Layout Active() const override {
        ++queries;
        return layout;
    }
    void Observe(const KeyPressFacts&) override {}
    bool CapsLockOn() const override { return capsLock; }
    std::string Unpictured() const override { return unpictured; }
    bool capsLock = false;
    Layout layout = RuLayout();
    std::string unpictured;
    // Mutable because Active is const yet counts how often it is asked.
    mutable int queries = 0;
};

// The sign-in dialog, answered from a script: each showing takes the next entry, which says
// what the user leaves in the fields and how the dialog is closed. Fields not named in an
// entry keep what they held, as the real dialog's fields do.
class FakeSignInDialog : public ISignInDialog {
  public:
    struct Entry {
        std::optional<std::string> name;
        std::optional<std::string> password;
        std::optional<bool> loadAtStart;
        bool ok = true;
    };
    bool ShowModal() override {
        if (script.empty()) {
            // Running out of entries fails loudly; a default answer could keep a caller that asks
            // again after each failure looping forever.
            throw std::logic_error("the sign-in dialog was shown more often than scripted");
        }
        const Entry e = script.front();
        script.pop_front();
        ++shown;
        // Noted before the entry is applied, so what one entry types shows up in the next
        // showing's record, unless the caller clears the field between them.
        seen.push_back(name + "|" + password);
        if (e.name) name = *e.name;
        if (e.password) password = *e.password;
        if (e.loadAtStart) loadAtStart = *e.loadAtStart;
        // The fields above have changed even when this returns false, so a cancelled showing still
        // leaves its text behind.
        return e.ok;
    }
    std::string Name() const override { return name; }
    void ClearName() override { name.clear(); }
    std::string Password() const override { return password; }
    void ClearPassword() override { password.clear(); }
    bool LoadAtStart() const override { return loadAtStart; }
    void SetLoadAtStart(bool checked) override { loadAtStart = checked; }

    std::deque<Entry> script;
    std::string name;
    std::string password;
    bool loadAtStart = false;
    int shown = 0;
    std::vector<std::string> seen;  // "name|password" as each showing found the fields
};

// A further place finished runs go: keeps what it is given, or fails every time it is given one.
class FakeRunSink : public RunSink {
  public:
    void RecordRun(const RunRecord& run, const std::vector<RunFigures>& figures) override {
        // Thrown before anything is stored, so a failed run leaves no trace and runs[i] keeps
        // matching figureSets[i].
        if (failing) throw HistoryError("Сервер класса недоступен.");
        runs.push_back(run);
        figureSets.push_back(figures.size());
    }
    void ProfileSignedIn(std::string_view profileKey) override {
        // Recorded even while failing is set, and repeated sign-ins are kept.
        profiles.emplace_back(profileKey);
    }

    bool failing = false;
    std::vector<RunRecord> runs;
    std::vector<std::size_t> figureSets;  // how many layouts each run's figures came in
    std::vector<std::string> profiles;    // every profile signed in, in order
};
