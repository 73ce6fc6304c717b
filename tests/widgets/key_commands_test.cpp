#include "qt/key_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "app/tform1.h"
#include "fakes/temp_dir.h"
#include "profiles/profile_store.h"
#include "qt/hint_overlay.h"
#include "qt/main_window.h"
#include "qt/menu_icons.h"
#include "qt/window_zoom.h"

namespace {

// X keycodes (evdev + 8) of the keys below, the same in every layout.
constexpr quint32 kKeyO = 32;  // O, Щ in the Russian layout
constexpr quint32 kKeyS = 39;  // S, Ы
constexpr quint32 kKeyU = 30;  // U, Г
constexpr quint32 kKeyQ = 24;  // Q, Й
constexpr quint32 kKey0 = 19;
constexpr quint32 kMinus = 20;
constexpr quint32 kEqual = 21;
// Qt names a Cyrillic letter's key by the capital's code point.
constexpr int kShcha = 0x429;
constexpr int kGhe = 0x413;
constexpr int kShortI = 0x419;

TEST(KeyCommandOf, NamesEachCommandByItsPhysicalKeyAndNothingElse) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        quint32 scanCode;
        const char* text;
        KeyCommand command;
    };
    const Case cases[] = {
        {Qt::Key_O, Qt::ControlModifier, kKeyO, "\x0f", KeyCommand::kOpenFile},
        {kShcha, Qt::ControlModifier, kKeyO, "\x0f", KeyCommand::kOpenFile},
        {Qt::Key_O, Qt::ControlModifier, 0, "\x0f", KeyCommand::kOpenFile},
        {kGhe, Qt::ControlModifier, kKeyU, "\x15", KeyCommand::kSignIn},
        {Qt::Key_S, Qt::ControlModifier, kKeyS, "\x13", KeyCommand::kStop},
        {kShortI, Qt::ControlModifier, kKeyQ, "\x11", KeyCommand::kExit},
        {Qt::Key_F1, Qt::NoModifier, 67, "", KeyCommand::kAbout},
        {Qt::Key_F2, Qt::NoModifier, 68, "", KeyCommand::kStatistics},
        {Qt::Key_F3, Qt::NoModifier, 69, "", KeyCommand::kDrill},
        {Qt::Key_F4, Qt::NoModifier, 70, "", KeyCommand::kNextCourse},
        {Qt::Key_F8, Qt::NoModifier, 74, "", KeyCommand::kNumberPractice},
        {Qt::Key_F9, Qt::NoModifier, 75, "", KeyCommand::kMixedText},
        {Qt::Key_F10, Qt::NoModifier, 76, "", KeyCommand::kMenu},
        {Qt::Key_Equal, Qt::ControlModifier, kEqual, "=", KeyCommand::kZoomIn},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, kEqual, "+", KeyCommand::kZoomIn},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 86, "+", KeyCommand::kZoomIn},
        {Qt::Key_Minus, Qt::ControlModifier, kMinus, "-", KeyCommand::kZoomOut},
        {Qt::Key_0, Qt::ControlModifier, kKey0, "0", KeyCommand::kZoomReset},
        {Qt::Key_Up, Qt::ControlModifier, 111, "", KeyCommand::kSpeedUp},
        {Qt::Key_Down, Qt::ControlModifier, 116, "", KeyCommand::kSpeedDown},
        {Qt::Key_Right, Qt::ControlModifier, 114, "", KeyCommand::kErrorsUp},
        {Qt::Key_Left, Qt::ControlModifier, 113, "", KeyCommand::kErrorsDown},
        {Qt::Key_Up, Qt::ControlModifier | Qt::KeypadModifier, 80, "", KeyCommand::kSpeedUp},
        // Keys a text can hold, or that other combinations make, are no command.
        {Qt::Key_O, Qt::NoModifier, kKeyO, "o", KeyCommand::kNone},
        {kShcha, Qt::NoModifier, kKeyO, "щ", KeyCommand::kNone},
        {Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, kKeyO, "\x0f", KeyCommand::kNone},
        {Qt::Key_O, Qt::AltModifier, kKeyO, "o", KeyCommand::kNone},
        {Qt::Key_A, Qt::ControlModifier, 38, "\x01", KeyCommand::kNone},
        {Qt::Key_F1, Qt::ShiftModifier, 67, "", KeyCommand::kNone},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier, kMinus, "_", KeyCommand::kNone},
        {Qt::Key_Up, Qt::NoModifier, 111, "", KeyCommand::kNone},
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, 113, "", KeyCommand::kNone},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.scanCode, 0, 0,
                              QString::fromUtf8(c.text));
        EXPECT_EQ(KeyCommandOf(event), c.command) << std::hex << c.key << " " << c.mods;
    }
}

// The object name of the modal window that a key opens over `window`, answered at once.
// QTest presses the modifiers first, each a key-down of its own, as a keyboard does.
QString ModalOpenedBy(QWidget& window, int key, Qt::KeyboardModifiers mods,
                      const std::function<void(QDialog*)>& answer) {
    QString opened;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            closer.stop();
            opened = modal->objectName();
            answer(modal);
        }
    });
    closer.start();
    QTest::keyClick(&window, static_cast<Qt::Key>(key), mods);
    static_cast<void>(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 5000));
    return opened;
}

struct Commands : ::testing::Test {
    // Declared before the window, so the directory exists when the window gets its settings path
    // and is removed only after the window is destroyed.
    TempDir dir;
    MainWindow window{dir / "tappalundo.ini"};

    void PutUp(const std::string& text) {
        WriteFile(dir / "text.txt", text);
        window.form().OpenTextFile(dir / "text.txt");
    }
    // The object name of the modal window that a key opens, answered at once (rejected unless
    // told otherwise).
    QString ModalOpenedBy(int key, Qt::KeyboardModifiers mods,
                          const std::function<void(QDialog*)>& answer = &QDialog::reject) {
        return ::ModalOpenedBy(window, key, mods, answer);
    }
};

// With a profile's lesson up, Ctrl+U signs in: its Ctrl, down first, starts no run, which
// would close sign-in. A zoom step starts none either.
TEST(CommandKeys, CtrlUSignsInWhileALessonIsShownAndAZoomStepStartsNoRun) {
    TempDir dir;
    WriteFile(dir / "tappalundo.ini",
              "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Vera.\n[Vera.]\nLesson=1\n");
    MainWindow window{dir / "tappalundo.ini"};
    window.show();
    ASSERT_EQ(window.windowTitle(), QString::fromUtf8("Vera------->урок:1"));
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_FALSE(window.form().run().running);
    EXPECT_EQ(ModalOpenedBy(window, Qt::Key_U, Qt::ControlModifier,
                            [](QDialog* dialog) {
                                dialog->findChild<QLineEdit*>("editName")->setText("Vera");
                                dialog->accept();
                            }),
              "PasswordDlg");
    EXPECT_FALSE(window.form().run().running);
}

TEST_F(Commands, CtrlSStopsTheRunWithoutCountingAKeystroke) {
    PutUp("abcdef");
    window.show();
    // "a" matches the first character of the text, so this one key both starts the run and gives
    // the single correct keystroke counted below. Ctrl+S taken as typing would raise one of the
    // two counts.
    QTest::keyClick(&window, Qt::Key_A);
    ASSERT_TRUE(window.form().run().running);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(window.form().run().running);
    EXPECT_EQ(window.form().run().correctCount, 1.0);
    EXPECT_EQ(window.form().run().errorCount, 0.0);
}

// F8 and F9 put practice up in place of what was there, a run under way dropped unjudged.
TEST_F(Commands, F8AndF9PutUpDigitsAndSignsAndTwoLanguages) {
    PutUp("abcdef");
    window.show();
    QTest::keyClick(&window, Qt::Key_A);
    ASSERT_TRUE(window.form().run().running);
    QTest::keyClick(&window, Qt::Key_F8);
    QApplication::processEvents();
    EXPECT_FALSE(window.form().run().running);
    ASSERT_TRUE(window.form().run().loaded.IsPractice());
    EXPECT_EQ(window.form().run().loaded.practice, LoadedText::Practice::kDigits);
    EXPECT_TRUE(window.windowTitle().endsWith(QString::fromUtf8("------->цифры")))
        << window.windowTitle().toStdString();
    QTest::keyClick(&window, Qt::Key_F9);
    QApplication::processEvents();
    EXPECT_EQ(window.form().run().loaded.practice, LoadedText::Practice::kMixed);
    EXPECT_TRUE(window.windowTitle().endsWith(QString::fromUtf8("------->русский и английский")))
        << window.windowTitle().toStdString();
}

TEST_F(Commands, CommandKeysOpenTheWindowsTheyName) {
    window.show();
    EXPECT_EQ(ModalOpenedBy(Qt::Key_F1, Qt::NoModifier), "AboutBox");
    // The sign-in dialog is left only by signing in.
    EXPECT_EQ(ModalOpenedBy(Qt::Key_U, Qt::ControlModifier,
                            [](QDialog* dialog) {
                                dialog->findChild<QLineEdit*>("editName")->setText("Anna");
                                dialog->accept();
                            }),
              "PasswordDlg");
    // The title carries the name entered in the dialog, which shows that the accepted answer
    // reached the main window.
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Anna------->урок:1"));
}

// Messages, the file filter, names and captions cross from the logic in UTF-8; the settings
// file names a profile in Windows-1251.
TEST_F(Commands, TextsReadAsTheLogicWroteThemCyrillicNamesIncluded) {
    window.show();
    QString message;
    ModalOpenedBy(Qt::Key_F2, Qt::NoModifier, [&](QDialog* box) {
        // The text has to be copied while the box is open, since ModalOpenedBy hands back only the
        // object name.
        message = qobject_cast<QMessageBox*>(box)->text();
        box->reject();
    });
    EXPECT_TRUE(message.startsWith(QString::fromUtf8("Статистика ведётся для каждого профиля")))
        << message.toStdString();
    QStringList filters;
    ModalOpenedBy(Qt::Key_O, Qt::ControlModifier, [&](QDialog* dialog) {
        filters = qobject_cast<QFileDialog*>(dialog)->nameFilters();
        dialog->reject();
    });
    EXPECT_EQ(filters, QStringList{QString::fromUtf8("текстовые фйлы (*.txt)")});
    ModalOpenedBy(Qt::Key_U, Qt::ControlModifier, [](QDialog* dialog) {
        dialog->findChild<QLineEdit*>("editName")->setText(QString::fromUtf8("Анна"));
        dialog->accept();
    });
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Анна------->урок:1"));
    // C0 ED ED E0 is "Анна" with one Windows-1251 byte for each letter. A name written in UTF-8
    // would take two bytes a letter and not be found.
    EXPECT_NE(ReadFile(dir / "tappalundo.ini").find("[\xC0\xED\xED\xE0.]"), std::string::npos);
}

TEST_F(Commands, F10WorksTheMenuBarWithArrowsAndEnter) {
    window.show();
    QMenuBar* bar = window.menuBar();
    // Menu items are looked up by object name, so the walk does not depend on their captions.
    const auto item = [&](const char* name) { return window.findChild<QAction*>(name); };
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), item("openfile"));
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), item("N3"));
    QTest::keyClick(&window, Qt::Key_Right);  // СТОП is disabled while nothing runs
    EXPECT_EQ(bar->activeAction(), item("about1"));
    // From about1 the first Right marks N2 and the second wraps round to openfile; the two Lefts
    // further down take the same way back.
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_Right);  // round to the first
    EXPECT_EQ(bar->activeAction(), item("openfile"));
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(bar->activeAction(), item("about1"));
    EXPECT_EQ(ModalOpenedBy(Qt::Key_Return, Qt::NoModifier), "AboutBox");
    // Choosing an item also takes the mark off the bar, so later keys are typed again.
    EXPECT_EQ(bar->activeAction(), nullptr);
}

TEST_F(Commands, KeysWhileTheMenuIsMarkedAreNotTyped) {
    PutUp("abcdef");
    window.show();
    QTest::keyClick(&window, Qt::Key_F10);
    // With the bar marked, this key must not start the run. After Escape the same key is typed as
    // the first character and moves the cursor to 1.
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_FALSE(window.form().run().running);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(window.form().run().cursor, 1);
}

// The setting bars move from the keyboard as their own arrow keys move them, through the same
// change handlers (the labels follow), and the keys start no run; screen readers get the bars'
// names, the value the panel shows and the keys.
TEST_F(Commands, CtrlArrowsMoveTheSettingBarsWithoutStartingARun) {
    PutUp("abcdef");
    window.show();
    auto* speed = window.findChild<QScrollBar*>("ScrollBar1");
    auto* errors = window.findChild<QScrollBar*>("ScrollBar2");
    const auto label = [&](const char* name) { return window.findChild<QLabel*>(name)->text(); };
    struct Step {
        Qt::Key key;
        int speed;
        int errors;
        const char* lspeed;
        const char* lerrors;
    };
    const Step steps[] = {
        {Qt::Key_Up, 1, 30, "51", "30"},    {Qt::Key_Up, 2, 30, "52", "30"},
        {Qt::Key_Down, 1, 30, "51", "30"},  {Qt::Key_Down, 0, 30, "50", "30"},
        {Qt::Key_Down, 0, 30, "50", "30"},  {Qt::Key_Left, 0, 29, "50", "29"},
        {Qt::Key_Right, 0, 30, "50", "30"}, {Qt::Key_Right, 0, 30, "50", "30"},
        {Qt::Key_Left, 0, 29, "50", "29"},
    };
    for (const auto& s : steps) {
        QTest::keyClick(&window, s.key, Qt::ControlModifier);
        EXPECT_EQ(speed->value(), s.speed) << s.key;
        EXPECT_EQ(errors->value(), s.errors) << s.key;
        EXPECT_EQ(label("Lspeed"), s.lspeed);
        EXPECT_EQ(label("Lerrors"), s.lerrors);
    }
    // Held down, the key repeats like the bar's own arrow key.
    QTest::keyPress(&window, Qt::Key_Up, Qt::ControlModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier, 111, 0, 0, "", true);
    QApplication::sendEvent(&window, &repeat);
    QTest::keyRelease(&window, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(speed->value(), 2);
    EXPECT_FALSE(window.form().run().running);
    EXPECT_EQ(window.form().run().cursor, 0);

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(speed);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(QAccessible::Name), QString::fromUtf8("скорость печати"));
    EXPECT_EQ(bar->text(QAccessible::Description),
              QString::fromUtf8("52 симв/мин. Ctrl+Вверх, Ctrl+Вниз"));
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 2);
    bar = QAccessible::queryAccessibleInterface(errors);
    EXPECT_EQ(bar->text(QAccessible::Name), QString::fromUtf8("количество ошибок"));
    EXPECT_EQ(bar->text(QAccessible::Description),
              QString::fromUtf8("29 %. Ctrl+Вправо, Ctrl+Влево"));

    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(window.form().run().cursor, 1);
}

TEST_F(Commands, MenuTooltipsNameTheirKeys) {
    window.show();
    QMenuBar* bar = window.menuBar();
    struct Tip {
        const char* item;
        const char* text;
    };
    const Tip tips[] = {
        {"openfile", "Загрузить текст из файла (Ctrl+O)"},
        {"N3", "Зайти под именем ... (Ctrl+U)"},
        {"about1", "О программе (F1)"},
        {"N2", "Выход (Ctrl+Q)"},
    };
    for (const auto& t : tips) {
        const QPoint at = bar->actionGeometry(window.findChild<QAction*>(t.item)).center();
        // The event is sent straight to the bar at the middle of the item, so no pointer has to
        // move and no hover delay has to pass. QToolTip::text() is global, and the check tells the
        // items apart only because their texts all differ.
        QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &help);
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(t.text)) << t.item;
    }
    EXPECT_EQ(window.findChild<QAction*>("Stop")->toolTip(), QString::fromUtf8("СТОП (Ctrl+S)"));
}

// A screen reader says a menu item's key after its name: Qt gives it as the item's key. The
// captions stay as they are, and the course menu shows no key column beside them.
TEST_F(Commands, MenuItemsGiveAScreenReaderTheirKeysUnderTheirOwnCaptions) {
    window.show();
    struct Item {
        const char* caption;
        const char* key;
    };
    const std::map<QWidget*, std::vector<Item>> menus = {
        {window.menuBar(),
         {{"Печать из файла", "Ctrl+O"},
          {"Зайти под именем ...", "Ctrl+U"},
          {"СТОП", "Ctrl+S"},
          {"О программе", "F1"},
          {"Выход", "Ctrl+Q"}}},
        {window.findChild<QMenu*>("CourseMenu"),
         {{"Статистика (F2)", "F2"},
          {"Русский курс", ""},
          {"Английский курс (F4)", "F4"},
          {"Работа над ошибками (F3)", "F3"},
          {"Адаптивный урок (F5)", "F5"},
          {"Цифры и знаки (F8)", "F8"},
          {"Смешанный текст (F9)", "F9"}}},
    };
    for (const auto& [menu, items] : menus) {
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(access, nullptr);
        std::map<QString, QString> keyOf;
        for (int i = 0; i < access->childCount(); ++i) {
            QAccessibleInterface* item = access->child(i);
            keyOf[item->text(QAccessible::Name)] = item->text(QAccessible::Accelerator);
        }
        for (const Item& item : items) {
            const QString caption = QString::fromUtf8(item.caption);
            ASSERT_EQ(keyOf.count(caption), 1u) << item.caption;
            EXPECT_EQ(keyOf[caption], QString::fromUtf8(item.key)) << item.caption;
        }
    }
    // No column of keys beside the course menu's captions: it is as wide as with none named.
    auto* courses = window.findChild<QMenu*>("CourseMenu");
    const int width = courses->sizeHint().width();
    for (QAction* action : courses->actions()) {
        action->setShortcut({});
    }
    EXPECT_EQ(courses->sizeHint().width(), width);
}

// The keys the items name stay the window's keys, never Qt's shortcuts: Ctrl+S stops a run
// once, and while the menu's mark shows it is the menu's key and stops nothing.
TEST_F(Commands, AKeyAnItemNamesIsTheWindowsKeyNotAShortcut) {
    window.show();
    window.activateWindow();  // where Qt's shortcuts would take the keys
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    PutUp("abcdef");
    QTest::keyClick(&window, Qt::Key_A);
    int stops = 0;
    QObject::connect(window.findChild<QAction*>("Stop"), &QAction::triggered, [&] { ++stops; });
    QTest::keyClick(&window, Qt::Key_F10);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(window.form().run().running);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(window.form().run().running);
}

}  // namespace

namespace {

struct Zoom : ::testing::Test {
    TempDir dir;
    // Held by pointer so that a test can destroy the window and build another on the same settings
    // file.
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(dir / "tappalundo.ini");

    // A screen the window fits at every zoom, unless a test gives a smaller one.
    Zoom() {
        window->SetScreenArea([] { return QRect(0, 0, 4000, 3000); });
    }

    QRect InClient(const char* name) {
        auto* w = window->findChild<QWidget*>(name);
        // Mapped to the client area, not to the direct parent, so controls nested in a panel can
        // be compared on the same terms as the others.
        return QRect(w->mapTo(window->client(), QPoint(0, 0)), w->size());
    }
    void Press(int key) {
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), Qt::ControlModifier);
    }
};

TEST_F(Zoom, CtrlPlusMinusAndZeroScaleTheWholeWindowInQuarterSteps) {
    window->show();
    const char* names[] = {"Memo1",  "Memo2",    "Panel1", "ScrollBar2",      "keya",
                           "keyprb", "keyenter", "Lspeed", "StatisticsButton"};
    std::map<std::string, QRect> at100;
    for (const char* name : names) {
        at100[name] = InClient(name);
    }
    const int textSize = window->findChild<QLabel*>("Lspeed")->font().pixelSize();
    Press(Qt::Key_Equal);
    EXPECT_EQ(window->Zoom(), 125);
    Press(Qt::Key_Equal);
    EXPECT_EQ(window->Zoom(), 150);
    // 729 x 449 times 1.5 is 1093.5 x 673.5, and the halves round up. Memo1, 681 x 145 at 100 %,
    // likewise becomes 1022 x 218.
    EXPECT_EQ(window->client()->size(), QSize(1094, 674));
    EXPECT_EQ(InClient("Memo1"), QRect(36, 12, 1022, 218));
    EXPECT_EQ(InClient("keya"), ScaledRect(at100["keya"], 1.5));
    EXPECT_EQ(window->findChild<QLabel*>("Lspeed")->font().pixelSize(), 17);
    EXPECT_GT(window->findChild<QLabel*>("Lspeed")->font().pixelSize(), textSize);
    // A second store reads the file while the window is still open, so the zoom must be written
    // when it changes, not when the window closes.
    EXPECT_EQ(ProfileStore(dir / "tappalundo.ini").Zoom(), 150);
    Press(Qt::Key_Minus);
    EXPECT_EQ(window->Zoom(), 125);
    // Seven presses lead from 125 to 300 in steps of 25; the other five must change nothing, which
    // shows the upper limit.
    for (int i = 0; i < 12; ++i) {
        Press(Qt::Key_Equal);
    }
    EXPECT_EQ(window->Zoom(), 300);
    EXPECT_EQ(window->client()->size(), QSize(2187, 1347));
    // Back at 100 % every control stands where it stood.
    Press(Qt::Key_0);
    EXPECT_EQ(window->Zoom(), 100);
    EXPECT_EQ(window->client()->size(), QSize(729, 449));
    for (const char* name : names) {
        // An exact match after passing through 125, 150 and 300 shows that rounding does not build
        // up from one zoom to the next.
        EXPECT_EQ(InClient(name), at100[name]) << name;
    }
    EXPECT_EQ(window->findChild<QLabel*>("Lspeed")->font().pixelSize(), textSize);
}

TEST_F(Zoom, IsKeptAfterARestart) {
    window->SetZoom(175);
    // Destroyed first on purpose: a plain assignment would build the new window while the old one
    // still existed.
    window.reset();
    window = std::make_unique<MainWindow>(dir / "tappalundo.ini");
    EXPECT_EQ(window->Zoom(), 175);
    // 729 x 449 times 1.75 is 1275.75 x 785.75, rounded to the nearest pixel.
    EXPECT_EQ(window->client()->size(), QSize(1276, 786));
}

// On a screen too small for the step asked for, the largest that fits is taken, the learner is
// told once, and the zoom kept stays the one asked for when the window opens on a small screen.
TEST_F(Zoom, NeverMakesTheWindowLargerThanTheScreensFreeArea) {
    struct Case {
        QRect area;
        int asked;
        int taken;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1080}, 300, 225},  {{0, 0, 1920, 1040}, 300, 200},
        {{0, 24, 1280, 1000}, 200, 175}, {{0, 0, 1280, 1024}, 300, 175},
        {{0, 0, 800, 600}, 150, 100},    {{0, 0, 2560, 1440}, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area.width() * 10000 + c.area.height());
        window = std::make_unique<MainWindow>(dir / "tappalundo.ini");
        window->SetScreenArea([&c] { return c.area; });
        window->show();
        const int frameHeight = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        window->SetZoom(c.asked);
        EXPECT_EQ(window->Zoom(), c.taken);
        EXPECT_LE(window->width(), c.area.width());
        EXPECT_LE(window->height() + frameHeight, c.area.height());
        if (c.taken < c.asked) {
            EXPECT_TRUE(window->hints()->isVisible());
            EXPECT_TRUE(window->hints()->text().contains(QString::number(c.taken)))
                << window->hints()->text().toStdString();
            window->hints()->hide();
            window->SetZoom(c.asked);  // told once
            EXPECT_FALSE(window->hints()->isVisible());
        }
    }
    // Kept at 300 %, opened on a small screen: the smaller zoom is taken and 300 % stays kept.
    window->SetZoom(300);
    window = std::make_unique<MainWindow>(dir / "tappalundo.ini");
    window->SetScreenArea([] { return QRect(0, 0, 1280, 1024); });
    window->show();
    EXPECT_EQ(window->Zoom(), 175);
    EXPECT_EQ(ProfileStore(dir / "tappalundo.ini").Zoom(), 300);
}

// The menu's pictures are drawn anew at the zoomed size, sharp, not left at 16 pixels; at 100 %
// they keep their size, and the statistics button's stays 16 in its 20-pixel place.
TEST_F(Zoom, MenuPicturesAreDrawnAtTheZoomedSize) {
    for (const MenuIcon icon : {MenuIcon::kOpenFile, MenuIcon::kStop, MenuIcon::kStatistics}) {
        const QIcon drawn = DrawMenuIcon(icon);
        EXPECT_EQ(drawn.actualSize(QSize(16, 16)), QSize(16, 16));
        EXPECT_EQ(drawn.actualSize(QSize(20, 20)), QSize(16, 16));
        EXPECT_EQ(drawn.pixmap(QSize(48, 48)).size(), QSize(48, 48));
        EXPECT_EQ(drawn.pixmap(QSize(48, 48), QIcon::Disabled).size(), QSize(48, 48));
        // Drawn, not blown up: the larger picture has more than 9 times the small one's edges.
        const QImage small = drawn.pixmap(QSize(16, 16)).toImage();
        const QImage large = drawn.pixmap(QSize(48, 48)).toImage();
        EXPECT_NE(large, small.scaled(48, 48));
    }
    window->show();
    window->SetZoom(300);
    auto* button = window->findChild<QToolButton*>("StatisticsButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->icon().actualSize(button->iconSize()), QSize(60, 60));
}

TEST_F(Zoom, KeysTypedAtAnyZoomReachTheRun) {
    WriteFile(dir / "text.txt", "ab");
    window->form().OpenTextFile(dir / "text.txt");
    window->SetZoom(200);
    window->show();
    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_EQ(window->form().run().cursor, 1);
    EXPECT_EQ(window->form().run().errorCount, 0.0);
}

}  // namespace
