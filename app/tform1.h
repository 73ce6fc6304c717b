#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/history_sink.h"
#include "app/platform.h"
#include "app/run_recorder.h"
#include "history/run_history.h"
#include "keyboard/command_key.h"
#include "keyboard/key_marks.h"
#include "keyboard/typing_hint.h"
#include "lessons/course.h"
#include "profiles/profile_store.h"
#include "run/error_counter.h"
#include "run/error_indicator.h"
#include "run/pacer.h"
#include "run/run_state.h"

// The controls and services of the main window.
struct TForm1Controls {
    ITextArea& Memo1;
    IScrollBar& ScrollBar1;  // target speed
    IScrollBar& ScrollBar2;  // allowed error percentage
    ILabel& Lspeed;          // shows the target speed
    ILabel& Lerrors;         // shows the allowed error percentage
    IMenuItem& N3;           // "Зайти под именем ..."
    IMenuItem& Stop;         // "СТОП"
    IMenuItem& N4;           // the error indicator
    ITimer& Timer1;          // the pacer
    IKeyPanels& keys;        // the pictured keyboard
    IKeyboardLayout& layout;
    IMainWindow& window;
    IDialogs& dialogs;
    ISignInDialog& PasswordDlg;
    ISound& sound;
    IClock& clock;
    char decimalSeparator;     // of the user's locale, "," or "."
    std::string settingsPath;  // where the settings file is kept
    int winMajorVersion = 6;   // the exit animation runs above 4
    // The local history: finished runs are recorded there first, and it answers the questions
    // about them (statistics, drills, adaptive lessons); none: nowhere.
    RunHistory* history = nullptr;
    // Every further place a finished run goes (the class outbox), each apart: one failing
    // stops neither another nor the local history.
    std::vector<RunSink*> sinks = {};
    // Where runs the history cannot take yet are kept across a restart; none: in memory alone.
    WaitingRunsFile* waitingRuns = nullptr;
    IHintView* hints = nullptr;  // where hints for the learner show; none: nowhere
    IStatisticsView* statistics = nullptr;
    IAdaptiveView* adaptive = nullptr;  // the adaptive lessons' strip; none: nowhere
};

// The main window's handlers, free of any toolkit: the Qt layer builds the controls, hands them
// over here and forwards its events. Each handler routes the event to the model beneath it (the
// run, the error counter and its indicator, the pacer, the key marks, the course, the profile
// store) and their answers to the controls. Its state is its own; the Qt layer and tests read
// it through the accessors below.
struct Judgement;

class TForm1 {
  public:
    // Runs the window's construction: defaults, settings file, welcome text, position. A refused
    // first write throws (SettingsWriteError), and so does a settings path that holds no regular
    // file (UserMessage, saying so): the program cannot start.
    // `course` is what a profile that names no course is on.
    explicit TForm1(TForm1Controls controls, const Course& course = CourseAt(0));
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Event handlers. Any of them may throw UserMessage, whose what() is a message for the user
    // (UTF-8); the caller shows it and the program goes on.
    void FormCreate();
    void FormActivate();
    // `held`: the Ctrl and Alt keys down with it; a command's key starts no run.
    void FormKeyDown(std::uint16_t key, HeldModifiers held = {});
    void FormKeyPress(unsigned char key);
    // A typed character that Windows-1251 cannot hold: a wrong key, whatever the text holds.
    void FormKeyPressForeign();
    void FormKeyUp(std::uint16_t key);
    // The window has the keyboard back (a message box closed): keys released meanwhile sent
    // their key-up elsewhere, so every sunk cap rises but those of the keys still held.
    void KeyboardRegained(const std::vector<std::uint16_t>& heldKeys);
    // The system's active layout has changed with no key typed (a switch, a new layout list):
    // the mark shown moves to its character's key in that layout.
    void LayoutChanged();
    void StopClick();
    void openfileClick();
    // Puts a text file up for free typing, as confirming it in the open dialog does.
    void OpenTextFile(const std::string& path);
    void N3Click();
    void N1Click();
    // "Статистика" (the tool button, F2): the signed-in profile's statistics, and no other's.
    void StatisticsClick();
    // "Работа над ошибками" (F3, or the statistics window): a drill on the signed-in profile's
    // weak keys, typed and judged like a lesson, which never moves the profile's lesson.
    void TrainWeakKeys();
    // The course choice (the tool button, F4): puts the signed-in profile on the next course,
    // at the lesson it reached there, and that lesson up; what ran before stops unjudged.
    void NextCourseClick();
    // "Адаптивный урок" (F5, or the tool button's menu): a lesson of common words of the letters
    // the profile has unlocked in its course, judged like a drill; the next one follows it.
    void AdaptiveLessonClick();
    // "Цифры и знаки" (F8): the number row and the signs of the layout the course teaches, in
    // turns. "Смешанный текст" (F9): words of the course's Cyrillic language (Russian unless
    // Ukrainian) and English ones mixed, typed with the layout switched at each change. Either
    // is judged like a drill and kept as one, and the next text of its kind follows; no profile
    // is needed.
    void NumberPracticeClick();
    void MixedTextClick();
    void ChooseCourse(const Course& course);
    void N2Click();
    void about1Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Timer1Timer();
    // The error indicator's draw handler, given the rectangle that stands for its menu item.
    IndicatorDrawing N4DrawItem(const TRect& item);

    // Writes the window position; the Qt layer calls it when the window is destroyed.
    void SaveWindowPosition();

    // What the Qt layer and tests may read.
    const RunState& run() const { return run_; }
    const ErrorCounter& errors() const { return errors_; }
    const IndicatorLayout& indicator() const { return indicator_; }
    const Pacer& pacer() const { return pacer_; }
    const KeyMarks& marks() const { return marks_; }
    // The course of the signed-in profile.
    const Course& course() const { return *course_; }
    int userCount() const { return userCount_; }
    const std::string& currentProfile() const { return currentProfile_; }

  private:
    // Typing run
    void KeyPress(std::optional<unsigned char> key);
    bool CanType() const;
    void ShowHint(const TypingHint& hint);
    void HideHint();
    void startClick();
    // The character to type at a position: 0 where the text area holds none, or one that no
    // key types (it is stepped over).
    unsigned char ReadPosition(int position) const;
    unsigned char CharAt() const;
    void AdvanceCursor();
    // Error counter and pacer
    void CountError();
    void RecomputeAllowedErrors();
    void RefreshErrorIndicator();
    void ApplyPacerStartRule();
    // Lessons
    void FinishRun(bool judge);
    void ReloadText(int index);
    void EvaluateLesson(int lesson);
    // Puts a lesson or drill text up for typing, from its start, with no errors counted.
    void PutUpText(const std::string& text, const LoadedText& loaded);
    void LoadLessonText(int lesson);
    // The result box; `lastLine`, when given, ends it.
    void ShowFailure(const Judgement& judgement, const std::string& lastLine = {});
    void ShowPassed(const std::string& firstLine, const std::string& lastLine = {});
    void AbandonRun();
    void SetProfileCaption();
    // Takes the course the profile names, or the default one.
    void FollowCourseOf(const std::string& profile);
    // The lesson the signed-in profile is on in its course.
    int StoredLesson(int fallback) const;
    void LoadDrillText(const std::string& text, const std::string& keys);
    void EvaluateDrill(const std::string& text, const std::string& keys);
    // Reads the profile's adaptive state, storing a letter it unlocks; none when the history
    // cannot be read.
    std::optional<AdaptiveState> PlanAdaptiveLesson();
    // Puts the planned lesson up; false, with a message, when there is none.
    bool PutUpAdaptiveLesson(const std::optional<AdaptiveState>& state);
    void LoadAdaptiveText(const std::string& text, const std::string& caption);
    void EvaluateAdaptive();
    // A new text of that practice, another each time.
    void StartPractice(LoadedText::Practice practice);
    void LoadPracticeText(const LoadedText& loaded);
    void EvaluatePractice(LoadedText::Practice practice);
    // Any other text up: the strip goes.
    void HideAdaptiveStrip();
    // Profiles
    void LoadDefaultProfile();
    void SignIn();
    void ImportOldResults();
    // The run history
    void Record(RunOutcome outcome);
    void TellSinksProfile();
    void HistoryFailed(const HistoryError& error);

    TForm1Controls c_;
    const Course& defaultCourse_;
    const Course* course_;
    ProfileStore profiles_;
    KeyMarks marks_;
    RunState run_;
    ErrorCounter errors_;
    IndicatorLayout indicator_;
    Pacer pacer_;
    int userCount_ = 0;
    std::uint64_t practiceRound_ = 0;  // how many practice texts were made, for the next one's seed
    std::string defaultProfile_;
    std::string currentProfile_;

    bool hintShown_ = false;
    RunRecorder recorder_;
    HistorySink sink_;
};

// The caption when nothing else is shown.
inline constexpr const char* kAppTitle = "TAPPALUNDO 1.0";
