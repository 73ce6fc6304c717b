#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "app/tform1.h"
#include "fakes/layouts.h"
#include "fakes/temp_dir.h"
#include "keyboard/char_map.h"
#include "keyboard/key_marks.h"
#include "qt/main_window.h"

// Key events as a native Wayland session delivers them: the physical key in the scan code
// (evdev code + 8, as on X11), the character in the text, and no XKB group anywhere. Away from
// X11 the window guesses the layout from these two, as it does on the offscreen platform here.
namespace {

// evdev codes + 8 of the keys used below.
constexpr quint32 kKeyA = 38;    // A, Ф in the Russian layout
constexpr quint32 kPeriod = 60;  // ".", Ю in the Russian layout
constexpr quint32 kSlash = 61;   // "/", "." in the Russian layout
constexpr quint32 kLeftShift = 50;

void Send(QWidget* to, QEvent::Type type, int key, quint32 scanCode, const char* text) {
    QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, QString::fromUtf8(text));
    QApplication::sendEvent(to, &event);
}

struct NativeKeys : ::testing::Test {
    TempDir dir;
    MainWindow window{dir / "tappalundo.ini"};

    void SetUp() override { window.show(); }
    void PutUp(const std::string& utf8) {
        WriteFile(dir / "text.txt", utf8);
        window.form().OpenTextFile(dir / "text.txt");
    }
    void Type(int key, quint32 scanCode, const char* text) {
        Send(&window, QEvent::KeyPress, key, scanCode, text);
        Send(&window, QEvent::KeyRelease, key, scanCode, text);
    }
    bool Marked(KeyPanel panel) { return window.keys().Color(panel) == KeyMarks::kNextKeyColor; }
};

TEST_F(NativeKeys, TheNextKeyIsMarkedInTheLayoutTheKeysTyped) {
    const KeyPanel usPeriod = KeyFor(UsLayout(), '.')->key;
    const KeyPanel ruPeriod = KeyFor(RuLayout(), '.')->key;
    ASSERT_NE(usPeriod, ruPeriod);
    PutUp("a.\xd1\x84.");  // "a.ф."
    Type(Qt::Key_A, kKeyA, "a");
    EXPECT_EQ(window.form().run().cursor, 1);
    EXPECT_TRUE(Marked(usPeriod)) << "after \"a\" the US full stop";
    EXPECT_FALSE(Marked(ruPeriod));
    Type(Qt::Key_Period, kPeriod, ".");
    // The same physical key typed "ф": the Russian layout is on.
    Type(0x424, kKeyA, "\xd1\x84");
    EXPECT_EQ(window.form().run().cursor, 3);
    EXPECT_TRUE(Marked(ruPeriod)) << "after \"ф\" the Russian full stop";
    EXPECT_FALSE(Marked(usPeriod));
    EXPECT_EQ(window.form().run().errorCount, 0.0);
}

TEST_F(NativeKeys, AHeldCapSinksFromItsScanCode) {
    // A "." typed in the Russian layout comes from the slash key: its text alone would name
    // the US full-stop key.
    const KeyPanel slashKey = KeyFor(RuLayout(), '.')->key;
    PutUp(".,");
    Send(&window, QEvent::KeyPress, Qt::Key_Period, kSlash, ".");
    EXPECT_TRUE(window.keys().Lowered(slashKey));
    EXPECT_FALSE(window.keys().Lowered(KeyFor(UsLayout(), '.')->key));
    Send(&window, QEvent::KeyRelease, Qt::Key_Period, kSlash, ".");
    EXPECT_FALSE(window.keys().Lowered(slashKey));
    // Either Shift sinks both Shift caps.
    Send(&window, QEvent::KeyPress, Qt::Key_Shift, kLeftShift, "");
    EXPECT_TRUE(window.keys().Lowered(KeyPanel::keylsh));
    EXPECT_TRUE(window.keys().Lowered(KeyPanel::keyrsh));
    Send(&window, QEvent::KeyRelease, Qt::Key_Shift, kLeftShift, "");
    EXPECT_FALSE(window.keys().Lowered(KeyPanel::keyrsh));
}

}  // namespace
