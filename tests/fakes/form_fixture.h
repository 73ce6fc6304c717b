#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/tform1.h"
#include "fakes/courses.h"
#include "fakes/fakes.h"
#include "fakes/temp_dir.h"
#include "text/cp1251.h"

// A main window on fakes, with its settings file in a fresh folder.
struct FormFixture {
    TempDir dir;
    FakeTextArea memo;
    FakeScrollBar scrollBar1{0, 150};
    FakeScrollBar scrollBar2{0, 30};
    FakeLabel lspeed;
    FakeLabel lerrors;
    FakeMenuItem n3;
    FakeMenuItem stop;
    FakeMenuItem n4;
    FakeTimer timer;
    FakeKeyPanels keys;
    FakeLayout layout;
    FakeWindow window;
    FakeDialogs dialogs;
    FakeSignInDialog signIn;
    FakeSound sound;
    FakeClock clock;
    char decimalSeparator = ',';
    int winMajorVersion = 6;
    RunHistory* history = nullptr;
    std::vector<RunSink*> sinks;
    WaitingRunsFile* waitingRuns = nullptr;
    FakeHints hints;
    FakeStatistics statistics;
    FakeAdaptive adaptive;
    const Course* course = nullptr;  // the built-in course when none is given
    std::unique_ptr<TForm1> form;

    std::string sharedSettings;  // another window's settings file, when given
    std::string settingsPath() const {
        return sharedSettings.empty() ? dir / "tappalundo.ini" : sharedSettings;
    }

    // The fakes as the window's controls, its settings file at `path`.
    TForm1Controls Controls(const std::string& path) {
        return {.Memo1 = memo,
                .ScrollBar1 = scrollBar1,
                .ScrollBar2 = scrollBar2,
                .Lspeed = lspeed,
                .Lerrors = lerrors,
                .N3 = n3,
                .Stop = stop,
                .N4 = n4,
                .Timer1 = timer,
                .keys = keys,
                .layout = layout,
                .window = window,
                .dialogs = dialogs,
                .PasswordDlg = signIn,
                .sound = sound,
                .clock = clock,
                .decimalSeparator = decimalSeparator,
                .settingsPath = path,
                .winMajorVersion = winMajorVersion,
                .history = history,
                .sinks = sinks,
                .waitingRuns = waitingRuns,
                .hints = &hints,
                .statistics = &statistics,
                .adaptive = &adaptive};
    }

    // Constructs the window and runs its creation handler, as the program does.
    TForm1& Start() {
        form = std::make_unique<TForm1>(Controls(settingsPath()),
                                        course != nullptr ? *course : RussianCourse());
        form->FormCreate();
        return *form;
    }

    // Opens `utf8` as a text file through the menu command; the window must be started.
    void OpenText(const std::string& utf8, const std::string& name = "text.txt") {
        WriteFile(dir / name, utf8);
        dialogs.files.push_back(dir / name);
        form->openfileClick();
    }

    // One key typed: key down, the character, key up.
    void Type(unsigned char c, std::uint32_t msAfter = 100) {
        form->FormKeyDown(KeyCodeOf(c));
        form->FormKeyPress(c);
        form->FormKeyUp(KeyCodeOf(c));
        clock.Advance(msAfter);
    }
    // The code a key-down of `c` stands for here: a Latin letter by its capital, as virtual
    // keys name letters (the small ones are the keypad's and the function keys' codes).
    static std::uint16_t KeyCodeOf(unsigned char c) {
        return static_cast<std::uint16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    void TypeText(const std::string& cp1251, std::uint32_t msEach = 100) {
        for (const char c : cp1251) Type(static_cast<unsigned char>(c), msEach);
    }
};

// The text area's bytes of a text to type.
inline std::string W(const char* utf8) { return Utf8ToCp1251(utf8); }
