/*
 * Checks what a screen reader or a keyboard user gets from the windows: the text area's content
 * and caret, spoken announcements, key names, focus in the about box, and colours that can be told
 * apart. The Access tests drive a real MainWindow with key events and read the result back through
 * Qt's accessibility interfaces and the window's announcer. The remaining tests need no main
 * window.
 */
#include "qt/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "app/tform1.h"
#include "fakes/temp_dir.h"
#include "qt/about_box.h"
#include "qt/main_window.h"
#include "qt/statistics/chart_style.h"

namespace {

struct Access : ::testing::Test {
    TempDir dir;
    // Must stay after dir: members are built in order and destroyed in reverse, so the folder
    // exists before the window gets its path and outlives it.
    MainWindow window{dir / "tappalundo.ini"};

    // Looks a widget up by its object name, so renaming a widget in the window breaks these tests.
    QAccessibleInterface* Of(const char* name) {
        return QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(name));
    }
};

TEST_F(Access, TheTextAreaReadsItsTextWithTheCaretAtTheCharacterToType) {
    WriteFile(dir / "text.txt", "Щи да\nкаша");
    window.form().OpenTextFile(dir / "text.txt");
    window.show();
    QAccessibleInterface* memo = Of("Memo1");
    ASSERT_NE(memo, nullptr);
    QAccessibleTextInterface* text = memo->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(memo->role(), QAccessible::EditableText);
    EXPECT_TRUE(memo->state().readOnly);
    EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8("Щи да\nкаша"));
    EXPECT_EQ(text->cursorPosition(), 0);
    // The letters are sent as text with Key_unknown, since Cyrillic characters need no matching
    // key code here. The events go to the window, not to the text area, which is read-only.
    for (const char* typed : {"Щ", "и", " "}) {
        QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString::fromUtf8(typed),
                            Qt::NoModifier);
    }
    EXPECT_EQ(text->cursorPosition(), 3);
    QTest::keyClick(&window, Qt::Key_X);  // wrong: the caret stays
    EXPECT_EQ(text->cursorPosition(), 3);
    // After "Щ", "и" and the space the caret stands at 3, in front of "д", and that is the
    // character the announcement must name.
    EXPECT_EQ(window.announcer()->Message(), QString::fromUtf8("Ошибка. Нужно: д"));
}

TEST_F(Access, TheEndOfARunIsAnnounced) {
    WriteFile(dir / "text.txt", "ab");
    window.form().OpenTextFile(dir / "text.txt");
    window.show();
    // Two right keys finish the two-letter text and so end the run. Only the start of the message
    // is compared because the speed depends on how fast the test runs.
    QTest::keyClick(&window, Qt::Key_A);
    QTest::keyClick(&window, Qt::Key_B);
    EXPECT_TRUE(window.announcer()->Message().startsWith(
        QString::fromUtf8("Вы набирали текст со скоростью: ")))
        << window.announcer()->Message().toStdString();
}

TEST_F(Access, KeyCapsAreNamedByTheirLegends) {
    struct Cap {
        const char* name;
        const char* spoken;
    };
    // A key with two legends is read with the Russian one first, then the Latin one.
    const Cap caps[] = {{"keya", "Ф, A"}, {"keyo", "Щ, O"}, {"keylsh", "Shift"}};
    for (const auto& c : caps) {
        EXPECT_EQ(Of(c.name)->text(QAccessible::Name), QString::fromUtf8(c.spoken)) << c.name;
    }
}

TEST(AboutBox, TabReachesTheAddressWhichShowsItHasTheFocus) {
    TAboutBox about;
    about.show();
    // focusWidget() answers only for the active window, so the box is activated before the focus
    // is checked.
    QApplication::setActiveWindow(&about);
    QWidget* ok = about.findChild<QWidget*>("OKButton");
    EXPECT_EQ(QApplication::focusWidget(), ok);  // Enter closes the box
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), about.Label1());
    EXPECT_EQ(about.Label1()->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(about.Label1()->font().underline());
    // The second Tab wraps round to the button, and the address must drop its focus colour again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    EXPECT_EQ(about.Label1()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(HeatColours, RunFromDarkBlueToYellowGettingLighterWithLegendsThatStandOut) {
    EXPECT_EQ(HeatColor(0), QColor(0x00, 0x20, 0x4D));
    EXPECT_EQ(HeatColor(kRedMissRate), QColor(0xFF, 0xEA, 0x46));
    // The scale ends at kRedMissRate: a higher rate keeps the last colour.
    EXPECT_EQ(HeatColor(1.0), HeatColor(kRedMissRate));
    // Starts below any possible lightness so that step 0 passes. After that each of the 20 steps
    // must be strictly lighter than the one before, so two equal neighbours fail.
    double last = -1;
    for (int i = 0; i <= 20; ++i) {
        const QColor c = SpeedHeatColor(kRedSlowerBy * i / 20.0);
        EXPECT_GT(c.lightnessF(), last) << i;  // one order in colour and in grey
        last = c.lightnessF();
        EXPECT_GE(Contrast(LegendColorOn(c), c), 4.5) << i;
    }
}

TEST(SpokenChar, NamesTheCharactersThatShowNothing) {
    // A space, line break or tab would be read as silence, so they get names; a letter stands for
    // itself.
    EXPECT_EQ(SpokenChar(QChar(u' ')), QString::fromUtf8("пробел"));
    EXPECT_EQ(SpokenChar(QChar(u'\n')), "Enter");
    EXPECT_EQ(SpokenChar(QChar(u'\t')), "Tab");
    EXPECT_EQ(SpokenChar(QChar(u'ж')), QString::fromUtf8("ж"));
}

}  // namespace
