/*
 * Drives the main window as a user would and checks what it shows: the places and captions of its
 * controls, typed keys, the text area, the statistics menu, the adaptive strip and the count of
 * waiting runs; the about box is tested beside it. Most tests share a fixture that owns a
 * temporary directory and a window; a text goes in through a file, keys go in as Qt events, and
 * the outcome is read from the form's run state or from the widgets. The file also holds main,
 * which sets up the QApplication that widgets need before the tests run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "app/tform1.h"
#include "fakes/temp_dir.h"
#include "history/outbox_sender.h"
#include "lessons/course.h"
#include "qt/about_box.h"
#include "qt/adaptive_strip.h"
#include "qt/contrast.h"
#include "qt/main_window.h"
#include "qt/text_view.h"
#include "text/cp1251.h"

namespace {

// GoogleTest builds a new fixture for each test, so no run or text carries over. `dir` must stay
// declared before `window`: the window's settings path lies in it, and members are destroyed in
// reverse order, so the window goes first.
struct Window : ::testing::Test {
    TempDir dir;
    MainWindow window{dir / "tappalundo.ini"};

    template <class T = QWidget>
    T* Find(const char* name) {
        // The lookup matches class and name together, so a control of another class counts as
        // missing too. A fatal ASSERT can't be used here, as it needs a function returning void.
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QRect InClient(const char* name) {
        QWidget* w = Find(name);
        // Mapping to the client area lets a control nested in a panel be compared with one that
        // isn't; its own pos() would count from the panel's corner.
        return QRect(w->mapTo(window.client(), QPoint(0, 0)), w->size());
    }
    // Puts a text (UTF-8) up for free typing, as opening a file does.
    void PutUp(const std::string& utf8) {
        WriteFile(dir / "text.txt", utf8);
        window.form().OpenTextFile(dir / "text.txt");
    }
};

TEST_F(Window, ControlsStandWhereTheyShould) {
    EXPECT_EQ(window.client()->size(), QSize(729, 449));
    struct Place {
        const char* name;
        QRect rect;
    };
    // These rectangles are in client coordinates, unlike the captions below, which count from
    // their panel. Memo2 frames Memo1 with 16 pixels at the sides and 8 above and below.
    const Place places[] = {
        {"Memo1", {24, 8, 681, 145}},      {"Memo2", {8, 0, 713, 161}},
        {"Panel1", {8, 168, 337, 33}},     {"Panel2", {384, 168, 337, 33}},
        {"ScrollBar1", {64, 176, 265, 5}}, {"ScrollBar2", {392, 176, 265, 5}},
    };
    for (const auto& p : places) {
        EXPECT_EQ(InClient(p.name), p.rect) << p.name;
    }
    struct Caption {
        const char* name;
        const char* text;
        QPoint at;  // in its panel
    };
    const Caption labels[] = {
        {"Label127", "мин 50", {8, 3}},
        {"Label125", "скорость печати", {64, 14}},
        {"Lspeed", "50", {184, 14}},
        {"Label126", "симв/мин", {238, 14}},
        {"Label129", "количество ошибок ", {48, 14}},
        {"Lerrors", "30", {176, 14}},
        {"Label131", "%", {216, 14}},
        {"Label128", "макс 30%", {280, 3}},
    };
    for (const auto& l : labels) {
        auto* label = Find<QLabel>(l.name);
        EXPECT_EQ(label->text(), QString::fromUtf8(l.text)) << l.name;
        EXPECT_EQ(label->pos(), l.at) << l.name;
    }
    EXPECT_EQ(Find("Panel1")->toolTip(),
              QString::fromUtf8("Здесь устанавливай скорость которую ты хочешь добиться"));
    EXPECT_EQ(Find("Panel2")->toolTip(),
              QString::fromUtf8("Здесь процент ошибок который надо избежать"));

    auto* sb1 = Find<QScrollBar>("ScrollBar1");
    auto* sb2 = Find<QScrollBar>("ScrollBar2");
    EXPECT_EQ(sb1->maximum(), 150);
    // Bar position 0 goes with the caption "50" checked above, so the speed label doesn't show the
    // bar's raw value; on the error bar 30 stands for 30.
    EXPECT_EQ(sb1->value(), 0);
    EXPECT_EQ(sb2->maximum(), 30);
    EXPECT_EQ(sb2->value(), 30);

    QStringList captions;
    for (QAction* a : window.menuBar()->actions()) {
        captions << a->text();
    }
    // Joined into one string, the captions are checked for text, order and number at once.
    EXPECT_EQ(captions.join("|"),
              QString::fromUtf8("Печать из файла|Зайти под именем ...|СТОП|О программе|Выход"));
    EXPECT_FALSE(window.findChild<QAction*>("Stop")->isEnabled());

    auto* memo = Find<TextView>("Memo1");
    // The text area must not take the focus, yet stay enabled: its colours are part of what is
    // checked.
    EXPECT_EQ(memo->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(memo->isEnabled()) << "a disabled text area would be greyed out";
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(window.windowTitle(), "TAPPALUNDO 1.0");
}

TEST_F(Window, TabBackspaceEnterAndEscapeAreTypedCharacters) {
    // A text may hold a few control characters among its letters.
    PutUp("a\t\b\n\x1b" + std::string(60, 'z'));
    // The 60 z keep the text from ending at the fifth key, so the run is still on when its state
    // is read.
    window.show();
    QTest::keyClick(&window, Qt::Key_A);
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Backspace);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(window.form().run().running);
    // Four keys, four places: Tab has counted as a character instead of moving the focus,
    // Backspace has gone forward over "\b" instead of back, and Return has matched "\n".
    EXPECT_EQ(window.form().run().cursor, 4);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.form().run().cursor, 5);
    EXPECT_EQ(window.form().run().errorCount, 0.0);
}

TEST_F(Window, TypedCharactersBecomeTheTextsBytesOrWrongKeys) {
    PutUp("ж?b and enough text to allow a few errors");
    window.show();
    // The key code is unknown on purpose, so the character can come from the event's text alone.
    QTest::sendKeyEvent(QTest::Press, &window, Qt::Key_unknown, QString::fromUtf8("ж"),
                        Qt::NoModifier);
    EXPECT_EQ(window.form().run().cursor, 1);
    // "中" has no Windows-1251 form: it never stands for the "?" of the text.
    QTest::sendKeyEvent(QTest::Press, &window, Qt::Key_unknown, QString::fromUtf8("中"),
                        Qt::NoModifier);
    EXPECT_EQ(window.form().run().cursor, 1);
    EXPECT_EQ(window.form().run().errorCount, 1.0);
    // Nor does a character outside the basic plane, which Qt holds as two halves.
    QTest::sendKeyEvent(QTest::Press, &window, Qt::Key_unknown, QString::fromUtf8("😀"),
                        Qt::NoModifier);
    // One more error, not two: the halves count together as a single wrong key.
    EXPECT_EQ(window.form().run().errorCount, 2.0);
}

TEST_F(Window, KeysReachTheLogicWhicheverControlHasTheFocus) {
    PutUp("xy");
    window.show();
    auto* sb2 = Find<QScrollBar>("ScrollBar2");
    sb2->setFocus();
    QTest::keyClick(sb2, Qt::Key_X);
    EXPECT_EQ(window.form().run().cursor, 1);
    // A focused scroll bar still moves with the arrow keys.
    QTest::keyClick(sb2, Qt::Key_Left);
    // The bar starts at its maximum of 30, so one step left gives 29.
    EXPECT_EQ(sb2->value(), 29);
    QTest::keyClick(sb2, Qt::Key_Y);
    // "y" is the last character of the two-character text, and typing it ends the run.
    EXPECT_FALSE(window.form().run().running);
}

TEST_F(Window, TextAreaStylesAndCaretLines) {
    QtTextArea& memo = window.memo();
    window.show();
    memo.SetFontSize(12);
    memo.SetText(std::string(200, 'w') + "\rab");
    // 200 w, the "\r" and "ab" make 203 characters at positions 0 to 202; position 203 is past the
    // end, where CharAt gives 0.
    EXPECT_EQ(memo.TextLength(), 203);
    // LineCount counts the lines parted by "\r", while CaretPos below counts the displayed rows,
    // wrapped ones included.
    EXPECT_EQ(memo.LineCount(), 2);
    EXPECT_EQ(memo.CharAt(200), '\r');
    EXPECT_EQ(memo.CharAt(203), 0);
    // DejaVu Sans Mono at 12 points: the 200 w wrap over several displayed lines.
    const auto end = memo.CaretPos(202);
    // Position 202 lies between "a" and "b", so the zero-based column is 1; 201 is the start of
    // the same row.
    EXPECT_EQ(end.x, 1);
    EXPECT_GE(end.y, 3);
    EXPECT_EQ(memo.CaretPos(201).y, end.y);
    EXPECT_EQ(memo.CaretPos(0).y, 0);

    memo.SetCurrentStyle(201);
    TextView* view = memo.widget();
    EXPECT_TRUE(view->isCurrent(201));
    memo.ReplaceChar(201, 0x95);
    EXPECT_TRUE(view->isCurrent(201)) << "a replaced character keeps its style";
    // 0x95 is above 127, so it must come back as 149 and not as a negative char.
    EXPECT_EQ(memo.CharAt(201), 0x95);
    memo.SetTypedStyle(201);
    EXPECT_FALSE(view->isCurrent(201));
}

TEST(AboutBox, AddressTurnsBlueUnderTheMouse) {
    TAboutBox about;
    about.show();
    // The event is sent straight to the widget, so the result doesn't depend on where the real
    // mouse pointer is.
    auto move = [](QWidget* w) {
        QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    };
    move(about.Label1());
    EXPECT_EQ(about.Label1()->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // The colour goes back when the mouse moves over the panel; no leave event is sent here.
    move(about.Panel1());
    EXPECT_EQ(about.Label1()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(about.size(), QSize(247, 140));
    EXPECT_EQ(about.findChild<QLabel*>("ProductName")->text(), "Product Name: TAPPALUNDO");
    // Labels side by side never touch: "Version" and "1.0", "Comments" and the address.
    auto textEnd = [&](const char* name) {
        // The end of the drawn text is measured, not the label's box, which may be wider or
        // narrower than its text.
        auto* label = about.findChild<QLabel*>(name);
        return label->x() + label->fontMetrics().horizontalAdvance(label->text());
    };
    EXPECT_LT(textEnd("Version") + 2, about.findChild<QLabel*>("Label2")->x());
    EXPECT_LT(textEnd("Comments") + 2, about.Label1()->x());
}

}  // namespace

int main(int argc, char** argv) {
    // The QApplication must exist before any widget is built, and it takes Qt's own options out of
    // argv before GoogleTest reads the rest. The tests below main run as well, since they register
    // themselves during static initialisation, before main starts.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

namespace {

// The statistics button's menu offers the courses and the practice, each with its key.
TEST_F(Window, TheStatisticsButtonsMenuChoosesTheCourseAndThePractice) {
    auto* button = Find<QToolButton>("StatisticsButton");
    // The button stands between the panels with 4 pixels on either side: Panel1 ends at 8 + 337 =
    // 345, and 349 + 31 = 380 leaves 4 before Panel2 at 384.
    EXPECT_EQ(InClient("StatisticsButton"), QRect(349, 168, 31, 33));
    ASSERT_NE(button->menu(), nullptr);
    QStringList texts;
    for (QAction* a : button->menu()->actions()) {
        if (!a->isSeparator()) texts << a->text();
    }
    QStringList expected({QString::fromUtf8("Статистика (F2)"), QString::fromUtf8("Русский курс"),
                          QString::fromUtf8("Английский курс (F4)")});
    // Courses 0 and 1 have the fixed captions above. With four courses the loop adds numbers 2 and
    // 3; with two it adds none.
    for (int i = 2; i < CourseCount(); ++i) {  // every other course, by its name
        expected << QString::fromStdString(CourseAt(i).MenuCaption());
    }
    expected << QString::fromUtf8("Работа над ошибками (F3)")
             << QString::fromUtf8("Адаптивный урок (F5)") << QString::fromUtf8("Цифры и знаки (F8)")
             << QString::fromUtf8("Смешанный текст (F9)");
    EXPECT_EQ(texts, expected);
}

// The adaptive strip lies in the gap under the text, hidden until an adaptive lesson is up,
// and says in words what it shows in colours.
TEST_F(Window, TheAdaptiveStripShowsTheLettersInTheGapUnderTheText) {
    auto* strip = Find<AdaptiveStrip>("AdaptiveStrip");
    // The strip starts where Memo1 ends, 8 + 145 = 153, and its 15 pixels reach the panels' top at
    // 168.
    EXPECT_EQ(InClient("AdaptiveStrip"), QRect(8, 153, 713, 15));
    EXPECT_FALSE(strip->isVisible());
    window.show();
    AdaptiveState state;
    state.order = "asdfjkl";
    // Six letters unlocked from the order give "asdfjk", the same six that are judged below; "l"
    // is the next one.
    state.unlocked = 6;
    state.next = 'l';
    state.newlyUnlocked = 'k';
    state.target = {100, 3};
    for (const char c : std::string("asdfjk")) {
        state.letters.push_back(
            JudgeLetter(static_cast<unsigned char>(c), {30, 0, 15000, 30}, state.target));
    }
    strip->ShowAdaptive(state);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(
        strip->accessibleName(),
        QString::fromUtf8("Адаптивный урок. Открыты буквы: asdfjk, дальше: l, новая буква: k"));
    EXPECT_TRUE(strip->accessibleDescription().contains(QString::fromUtf8("a 120 зн/мин, 100 %")));
    // Any other text hides it.
    PutUp("plain text");
    EXPECT_FALSE(strip->isVisible());
}

}  // namespace

// Runs waiting for the class server are counted small at the end of the hint strip while any
// wait, with no box; the server's refusal is shown once, as a hint is.
TEST(WindowOutbox, RunsWaitingForTheClassAreCountedUnobtrusively) {
    TempDir dir;
    MainWindow window(dir / "tappalundo.ini");
    window.show();
    auto* label = window.findChild<QLabel*>("Outbox");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible()) << "nothing while no class server has spoken";
    window.ShowOutbox({3, {}});
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString::fromUtf8("Ждут отправки в класс: 3"));
    EXPECT_EQ(QRect(label->mapTo(window.client(), QPoint(0, 0)), label->size()),
              QRect(8, 153, 713, 15))
        << "in the hint strip, over no control";
    // The mask also catches StrongFocus and WheelFocus, as both contain the TabFocus bit.
    EXPECT_FALSE(label->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Quiet, yet readable: its darkest pixel against the strip's colour where it is drawn.
    const QImage seen = window.client()->grab(label->geometry()).toImage();
    // The top right corner pixel is taken as the ground, so the caption has to leave it bare.
    const QColor ground = seen.pixelColor(seen.width() - 1, 0);
    // 1 is the contrast of a colour with itself. Taking the highest ratio finds the full ink of
    // the letters and passes over their smoothed, paler edges.
    double best = 1;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            best = std::max(best, ContrastRatio(seen.pixelColor(x, y), ground));
        }
    }
    EXPECT_GE(best, kReadableContrast) << "against " << ground.name().toStdString();
    window.ShowOutbox({2, "Сервер класса не принял занятия."});
    EXPECT_EQ(label->text(), QString::fromUtf8("Ждут отправки в класс: 2"));
    bool hinted = false;
    // Any visible label with this text will do, so the test doesn't depend on which widget shows
    // the hint.
    for (QLabel* l : window.findChildren<QLabel*>()) {
        hinted |=
            l->isVisible() && l->text() == QString::fromUtf8("Сервер класса не принял занятия.");
    }
    EXPECT_TRUE(hinted);
    // A message box is a top-level window of its own, so it would turn up in this list.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(w->isVisible() && w->inherits("QMessageBox")) << "no box";
    }
    window.ShowOutbox({0, {}});
    EXPECT_FALSE(label->isVisible());
}
