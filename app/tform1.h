#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/platform.h"
#include "profiles/settings_file.h"

// What the error indicator's draw handler paints: the caption "ошибки" with its top-left
// corner at `caption`, then the 20 dots, each the ellipse inscribed in its rectangle.
struct IndicatorDrawing {
    bool visible = false;  // nothing is drawn before the window's first activation
    int captionX = 0;
    int captionY = 0;
    struct Dot {
        TRect rect;
        TColor brush;
        TColor pen;
    };
    std::array<Dot, 20> dots{};
};

// The main window's behaviour, free of any toolkit. The Qt layer builds the controls, hands
// them over here and forwards its events to the handlers below.
//
// Who owns which fields (member functions are split over the subsystem folders):
//   app/tform1.cpp           start-up, shutdown, exit, about: iniFile, winMajorVersion
//   run/run_engine.cpp       FormKey*, startClick, StopClick, CharAt, AdvanceCursor:
//                            running, startTick, cursor, correctCount, errorCount, speedText,
//                            errorPercentText
//   run/error_counter.cpp    CountError, ScrollBar2Change, RefreshErrorIndicator, FormActivate,
//                            N4DrawItem: allowedErrors, errorLevel, maxErrorPercent,
//                            indicatorRects
//   run/pacer.cpp            ScrollBar1Change, pacer start rule, Timer1Timer: pacerPos, minSpeed
//   keyboard/key_colors.cpp  ResetKeyColors, ClearNextKey, ColorKeyForChar, RestingKeyColor,
//                            PressKeyPanel, ReleaseKeyPanel: the colours, nextKeyPanel
//   lessons/free_typing.cpp  openfileClick: sets fileMode, lessonMode, textLength, allowedErrors
//   lessons/evaluation.cpp   FinishRun, ReloadText, EvaluateLesson
//   profiles/sign_in.cpp     N3Click, N1Click, SignIn, LoadDefaultProfile, LoadLessonText,
//                            SetProfileCaption: userCount, defaultProfile, currentProfile
// lessonMode and fileMode are never both true.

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
};

class TForm1 {
  public:
    // Runs the window's construction: defaults, settings file, welcome text, position. A refused
    // first write throws (SettingsWriteError), and the program cannot start.
    explicit TForm1(TForm1Controls controls);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Event handlers. Any of them may throw a std::exception whose what() is a message for the
    // user (Windows-1251 or UTF-8); the caller shows it and the program goes on.
    void FormCreate();
    void FormActivate();
    void FormKeyDown(std::uint16_t key);
    void FormKeyPress(unsigned char key);
    // A typed character that Windows-1251 cannot hold: a wrong key, whatever the text holds.
    void FormKeyPressForeign();
    void FormKeyUp(std::uint16_t key);
    void StopClick();
    void openfileClick();
    void N3Click();
    void N1Click();
    void N2Click();
    void about1Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Timer1Timer();
    // The error indicator's draw handler, given the rectangle that stands for its menu item.
    IndicatorDrawing N4DrawItem(const TRect& item);

    // The pictured keyboard's colours and bevels.
    void ResetKeyColors();
    void ClearNextKey();
    void ColorKeyForChar(unsigned char c, TColor color);
    TColor RestingKeyColor(unsigned char c) const;
    void PressKeyPanel(std::uint16_t key);
    void ReleaseKeyPanel(std::uint16_t key);
    // The window has the keyboard back (a message box closed): keys released meanwhile sent
    // their key-up elsewhere, so every sunk cap rises but those of the keys still held.
    void KeyboardRegained(const std::vector<std::uint16_t>& heldKeys);

    // Writes the window position; the Qt layer calls it when the window is destroyed.
    void SaveWindowPosition();

    // Run state, readable for the Qt layer and tests.
    bool running = false;
    std::uint32_t startTick = 0;
    int cursor = 0;
    int textLength = 0;
    double correctCount = 0.0;
    double errorCount = 0.0;
    std::string speedText;
    std::string errorPercentText;
    bool lessonMode = false;
    bool fileMode = false;
    int userCount = 0;
    int pacerPos = 0;

    float allowedErrors = 0.0f;
    int errorLevel = 0;
    // Dots 0..19 of the error indicator, then the caption's place; all zero until drawn.
    std::array<TRect, 21> indicatorRects{};
    int maxErrorPercent = 0;
    int minSpeed = 0;

    TColor homeKeyColor = 0;
    TColor keyColor = 0;
    TColor nextKeyColor = 0;
    std::optional<KeyPanel> nextKeyPanel;  // the panel marked last; never emptied again

    std::string defaultProfile;
    std::string currentProfile;

    TIniFile& iniFile() { return *iniFile_; }

  private:
    // Typing run
    void KeyPress(std::optional<unsigned char> key);
    void startClick();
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
    void LoadLessonText(int lesson);
    void SetProfileCaption();
    // Profiles
    void LoadDefaultProfile();
    void SignIn();

    TForm1Controls c_;
    std::unique_ptr<TIniFile> iniFile_;
    int loadedLesson_ = 0;  // the course lesson in the text area; 0 for anything else
};

// The caption when nothing else is shown.
inline constexpr const char* kAppTitle = "TAPPALUNDO 1.0";
