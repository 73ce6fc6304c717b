/*
 * Opens texts and lessons in a main window, sends it key events and checks what a screen reader
 * would get: roles, text, caret, values and the announcer's current message. Texts and settings
 * come from files written to a temporary folder, and a test that depends on settings writes the
 * ini before it builds its window. Messages may wait for posted events, so Settle() lets these run
 * before a message is compared, and SaidAfterEach() does so after each key. The remaining tests
 * check focus, colours and spoken names without a main window.
 */
#include "qt/accessibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/tform1.h"
#include "fakes/courses.h"
#include "fakes/temp_dir.h"
#include "qt/about_box.h"
#include "qt/error_indicator.h"
#include "qt/main_window.h"
#include "qt/sign_in_dialog.h"
#include "qt/statistics/chart_style.h"
#include "qt/text_view.h"
#include "text/cp1251.h"

// Readable in a failure.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The folder stays declared before the window: members are built in order and destroyed in
// reverse, so it is there for the path and outlives the window. The window is built before a
// test's body runs, so an ini written in the body needs a second MainWindow to be read at its
// start.
struct Access : ::testing::Test {
    TempDir dir;
    MainWindow window{dir / "tappalundo.ini"};

    // An unknown object name gives a null widget and so a null interface. Qt keeps and frees the
    // interfaces, so callers must not delete them.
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
    // Offsets count characters, not bytes of the file: this text has 10, its line break included,
    // against 18 bytes in UTF-8.
    EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8("Щи да\nкаша"));
    EXPECT_EQ(text->cursorPosition(), 0);
    for (const char* typed : {"Щ", "и", " "}) {
        // The character travels in the event's text, so Cyrillic needs no key code and no keyboard
        // layout.
        QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString::fromUtf8(typed),
                            Qt::NoModifier);
    }
    // Three right keys put the caret at offset 3, on "д". The X below is therefore wrong, and the
    // message asks for "дэ".
    EXPECT_EQ(text->cursorPosition(), 3);
    QTest::keyClick(&window, Qt::Key_X);  // wrong: the caret stays
    EXPECT_EQ(text->cursorPosition(), 3);
    // Then how many dots the error filled.
    EXPECT_TRUE(window.announcer()->Message().startsWith(QString::fromUtf8("нужно дэ, ошибок ")))
        << window.announcer()->Message().toStdString();
}

// Every posted event handled: a new text is said once its command is done, a message once its
// event is handled.
void Settle() {
    // Handling one event may post another, hence the further passes. The count is fixed and
    // processEvents does not wait, so a longer chain of events or a timer not yet due would be
    // missed.
    for (int pass = 0; pass < 3; ++pass) {
        QApplication::processEvents();
    }
}

// Keys typed one by one, each handled in full as the event loop would: what each leaves said.
QStringList SaidAfterEach(MainWindow& window, const std::vector<const char*>& typed) {
    QStringList said;
    for (const char* t : typed) {
        QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString::fromUtf8(t),
                            Qt::NoModifier);
        // Without this, the messages of several keys could replace one another before they are
        // read.
        Settle();
        // A key that says nothing leaves the earlier message standing, so the list repeats it and
        // keeps one entry a key.
        said << window.announcer()->Message();
    }
    return said;
}

TEST(SpeakNext, TheSettingChoosesTheCharacterTheWordOrNothingAfterEachRightKey) {
    struct Case {
        const char* setting;  // in ROOT; null for none
        const char* atStart;
        std::vector<const char*> afterKeys;  // after "Щ", "и", " "
    };
    // With "char", typing "Щ" puts the caret on "и", so "и" is said. With "word", the same key
    // says nothing new, "и" brings the space, and the space brings the whole word "да".
    const Case cases[] = {
        {"SpeakNext=char\n", "Щи да. заглавная ща", {"и", "пробел", "дэ"}},
        // Inside a word nothing new is said: the last message stays.
        {"SpeakNext=word\n", "Щи да. Щи", {"Щи да. Щи", "пробел", "да"}},
        {"SpeakNext=none\n", "Щи да", {"Щи да", "Щи да", "Щи да"}},
        // No screen reader offscreen: a sighted learner is told nothing more.
        {nullptr, "Щи да", {"Щи да", "Щи да", "Щи да"}},
    };
    for (const auto& c : cases) {
        const char* name = c.setting ? c.setting : "unset";
        TempDir dir;
        // Written before the window is built. For the null case the SpeakNext line is left out
        // altogether, which tests the default.
        WriteFile(dir / "tappalundo.ini",
                  std::string("[ROOT]\nfirst=1\n") + (c.setting ? c.setting : ""));
        MainWindow window{dir / "tappalundo.ini"};
        WriteFile(dir / "text.txt", "Щи да\nкаша");
        window.form().OpenTextFile(dir / "text.txt");
        window.show();
        Settle();
        EXPECT_EQ(window.announcer()->Message(), QString::fromUtf8(c.atStart)) << name;
        QStringList expected;
        for (const char* e : c.afterKeys) expected << QString::fromUtf8(e);
        EXPECT_EQ(SaidAfterEach(window, {"Щ", "и", " "}), expected) << name;
    }
}

// Keys faster than the messages are shown: the next character said is the last one, and a
// wrong key's message is not pushed out by a right key after it.
TEST(SpeakNext, KeysOfOnePassLeaveTheLastNextCharacterAndKeepAWrongKey) {
    TempDir dir;
    WriteFile(dir / "tappalundo.ini", "[ROOT]\nfirst=1\nSpeakNext=char\n");
    MainWindow window{dir / "tappalundo.ini"};
    WriteFile(dir / "text.txt", "abcdefghij");
    window.form().OpenTextFile(dir / "text.txt");
    window.show();
    Settle();
    // After A the next character is b, after B it is c. There is no Settle() between the keys, so
    // the later message has to replace the earlier one.
    for (const auto key : {Qt::Key_A, Qt::Key_B}) QTest::keyClick(&window, key);
    EXPECT_EQ(window.announcer()->Message(), "c");
    Settle();
    // X is wrong while c is awaited and the caret stays, so the C after it is right and would by
    // itself announce "d".
    for (const auto key : {Qt::Key_X, Qt::Key_C}) QTest::keyClick(&window, key);
    EXPECT_TRUE(window.announcer()->Message().startsWith(QString::fromUtf8("нужно c, ошибок ")))
        << window.announcer()->Message().toStdString();
}

TEST_F(Access, AWrongKeyIsSaidWithTheHintsCauseInOneMessage) {
    WriteFile(dir / "text.txt", "вода вода вода вода вода вода");  // room for a few errors
    window.form().OpenTextFile(dir / "text.txt");
    window.show();
    Settle();
    struct Case {
        const char* typed;
        const char* said;
    };
    // Wrong keys do not move the caret, so "в" is awaited in all the cases. A capital "В" is the
    // right letter in the wrong case, "d" shares its key with "в" on the Russian layout, and "ы"
    // is simply another letter, so no cause is added.
    const Case cases[] = {
        {"В", "нужно вэ, включён Caps Lock"},
        {"d", "нужно вэ, русская раскладка выключена"},
        {"ы", "нужно вэ"},
    };
    for (const auto& c : cases) {
        // Then how many dots are filled.
        const QString said = SaidAfterEach(window, {c.typed}).front();
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.said) + QString::fromUtf8(", ошибок ")))
            << c.typed << ": " << said.toStdString();
    }
}

TEST_F(Access, TheErrorDotsSayHowManyAreFilledAndAFillingDotIsSaid) {
    WriteFile(dir / "text.txt", std::string(10, 'a'));  // an error fills a few dots
    window.form().OpenTextFile(dir / "text.txt");
    window.show();
    Settle();
    QAccessibleInterface* dots = Of("ErrorDots");
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->text(QAccessible::Name), QString::fromUtf8("ошибки"));
    EXPECT_EQ(dots->text(QAccessible::Value), QString::fromUtf8("ошибок 0 из 20 допустимых"));
    ASSERT_NE(dots->valueInterface(), nullptr);
    const QString said = SaidAfterEach(window, {"b"}).front();
    // The number of dots an error fills is taken from the form, not fixed here. It must be above
    // zero, or the checks below would pass on dots that never changed.
    const int level = window.form().errors().level();
    ASSERT_GT(level, 0) << said.toStdString();
    const QString filled = QString::fromUtf8("ошибок %1 из 20 допустимых").arg(level);
    EXPECT_EQ(dots->text(QAccessible::Value), filled);
    EXPECT_EQ(dots->valueInterface()->currentValue().toInt(), level);
    EXPECT_EQ(said, QString::fromUtf8("нужно a, ") + filled);
}

TEST_F(Access, ALessonIsReadWholeAndTheCaptionAsASentence) {
    WriteFile(dir / "tappalundo.ini",
              "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Vera.\nSpeakNext=char\n[Vera.]\nLesson=1\n");
    // A second window, since the fixture's own was built before this ini existed.
    MainWindow lesson{dir / "tappalundo.ini"};
    lesson.show();
    Settle();
    ASSERT_EQ(lesson.windowTitle(), QString::fromUtf8("Vera------->урок:1"));
    EXPECT_EQ(lesson.accessibleDescription(), QString::fromUtf8("Vera, урок 1"));
    const QString text = lesson.findChild<TextView*>("Memo1")->unicodeText();
    // The order is caption, whole text, then the first character to type by its spoken name.
    // text[0] needs a lesson that is not empty.
    EXPECT_EQ(lesson.announcer()->Message(), QString::fromUtf8("Vera, урок 1, ") + text +
                                                 QStringLiteral(". ") + SpokenChar(text[0]));
}

// A lesson typed to its end: its judgement is read first, the next lesson after it. The
// lesson put back as the run stops, under the box, is not read out meanwhile.
TEST_F(Access, TheJudgementIsReadBeforeTheNextLesson) {
    WriteFile(dir / "tappalundo.ini",
              "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Vera.\nSpeakNext=char\n[Vera.]\nLesson=1\n"
              "SpeedSetings=1\nErrorSetings=30\n");
    MainWindow lesson{dir / "tappalundo.ini"};
    lesson.show();
    Settle();
    // The course keeps its texts in CP1251. The converted temporaries live until the end of the
    // statement, so data() stays valid while fromUtf8 decodes it.
    const QString first =
        QString::fromUtf8(Cp1251ToUtf8(RussianCourse().Text(1)).data(),
                          static_cast<qsizetype>(Cp1251ToUtf8(RussianCourse().Text(1)).size()));
    const QString next =
        QString::fromUtf8(Cp1251ToUtf8(RussianCourse().Text(2)).data(),
                          static_cast<qsizetype>(Cp1251ToUtf8(RussianCourse().Text(2)).size()));
    // Stays null unless the timer finds a box, which tells "no box came" from a message without
    // the lesson.
    QString underTheBox;
    QTimer closer;
    closer.setInterval(20);
    // The box runs its own event loop while the last key is still being handled, so code after the
    // typing loop would come too late to close it. The timer is started first, looks every 20 ms,
    // and reads the message before accepting the box.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            closer.stop();
            underTheBox = lesson.announcer()->Message();
            box->accept();
        }
    });
    closer.start();
    for (const QChar c : first) {
        QTest::sendKeyEvent(QTest::Click, &lesson, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    ASSERT_FALSE(underTheBox.isNull()) << "no judgement";
    EXPECT_FALSE(underTheBox.contains(first.left(20))) << underTheBox.toStdString();
    Settle();
    // Compared by contents, because a lesson's announcement also carries its caption and the next
    // character.
    EXPECT_TRUE(lesson.announcer()->Message().contains(next))
        << lesson.announcer()->Message().toStdString();
}

// Unlike a lesson, which is read whole, a file is announced only up to its first line break; the
// window need not be shown for that.
TEST_F(Access, AFileIsReadByItsFirstLine) {
    WriteFile(dir / "text.txt", "Щи да\nкаша");
    window.form().OpenTextFile(dir / "text.txt");
    Settle();
    EXPECT_EQ(window.announcer()->Message(), QString::fromUtf8("Щи да"));
}

// A long line wraps on the screen: a screen reader reads it line by line as shown, and the
// word at the caret.
TEST_F(Access, TheTextIsReadByTheLinesShownAndByWords) {
    std::string words;
    // Forty times six characters make one paragraph of 240, which is the bound used for a line
    // below.
    for (int i = 0; i < 40; ++i) words += "слово ";
    WriteFile(dir / "text.txt", words + "\nконец");
    window.form().OpenTextFile(dir / "text.txt");
    window.show();
    QAccessibleTextInterface* text = Of("Memo1")->textInterface();
    const auto* view = window.findChild<TextView*>("Memo1");
    // The two paragraphs alone would give two lines, so a third proves that the long one wrapped.
    ASSERT_GT(view->displayedLines(), 2);
    int start = 0;
    int end = 0;
    QString joined;
    // Each call sets end, where the next line begins. The asserts on start and end rule out gaps
    // and overlaps, and an empty line range that would keep the loop from advancing.
    for (int offset = 0; offset < text->characterCount(); offset = end) {
        const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        ASSERT_EQ(start, offset);
        ASSERT_GT(end, start);
        EXPECT_LT(line.size(), 240);  // a line as shown, not the paragraph
        // The last character is left out, as it may be the space the line wraps at or the line
        // break.
        for (int i = start; i < end - 1; ++i) {
            EXPECT_EQ(text->characterRect(i).top(), text->characterRect(start).top()) << i;
        }
        joined += line;
    }
    EXPECT_EQ(joined, text->text(0, text->characterCount()));
    const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    const QString second = text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, first.size());
    EXPECT_FALSE(second.isEmpty());
    // start is passed by value as the beginning of the second line, and only then overwritten by
    // the call.
    EXPECT_EQ(text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end), first);
    EXPECT_TRUE(text->textBeforeOffset(0, QAccessible::LineBoundary, &start, &end).isEmpty());
    // Before the first line there is nothing: an empty string, with -1 for its start.
    EXPECT_EQ(start, -1);
    for (const char* typed : {"с", "л"}) {
        QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString::fromUtf8(typed),
                            Qt::NoModifier);
    }
    // Two keys leave the caret at offset 2, inside the first word, and the whole word is still
    // returned, not just the rest of it.
    EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::WordBoundary, &start, &end),
              QString::fromUtf8("слово"));
}

TEST_F(Access, TheEndOfARunIsAnnounced) {
    WriteFile(dir / "text.txt", "ab");
    window.form().OpenTextFile(dir / "text.txt");
    window.show();
    QTest::keyClick(&window, Qt::Key_A);
    QTest::keyClick(&window, Qt::Key_B);
    // The second key completes the text and ends the run. Only the beginning is compared, since
    // the speed depends on how fast the test ran.
    EXPECT_TRUE(window.announcer()->Message().startsWith(
        QString::fromUtf8("Вы набирали текст со скоростью: ")))
        << window.announcer()->Message().toStdString();
}

TEST_F(Access, KeyCapsAreNamedByTheirLegends) {
    struct Cap {
        const char* name;
        const char* spoken;
    };
    const Cap caps[] = {
        {"keya", "Ф, A"}, {"keyo", "Щ, O"}, {"keylsh", "Shift"}, {"keyprb", "пробел"}};
    for (const auto& c : caps) {
        EXPECT_EQ(Of(c.name)->text(QAccessible::Name), QString::fromUtf8(c.spoken)) << c.name;
    }
}

TEST(AboutBox, TabReachesTheAddressWhichShowsItHasTheFocus) {
    TAboutBox about;
    about.show();
    // focusWidget() answers for the active window only, so the box is made active before the focus
    // is checked.
    QApplication::setActiveWindow(&about);
    QWidget* ok = about.findChild<QWidget*>("OKButton");
    EXPECT_EQ(QApplication::focusWidget(), ok);  // Enter closes the box
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), about.Label1());
    EXPECT_EQ(about.Label1()->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(about.Label1()->font().underline());
    // The second Tab comes back to the button, and the address must drop its focus colour.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    EXPECT_EQ(about.Label1()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(HeatColours, RunFromDarkBlueToYellowGettingLighterWithLegendsThatStandOut) {
    EXPECT_EQ(HeatColor(0), QColor(0x00, 0x20, 0x4D));
    EXPECT_EQ(HeatColor(kRedMissRate), QColor(0xFF, 0xEA, 0x46));
    // Rates above kRedMissRate keep the colour of the scale's end.
    EXPECT_EQ(HeatColor(1.0), HeatColor(kRedMissRate));
    // Below any lightness, so the first of the 21 samples passes; after it each must be strictly
    // lighter than the one before.
    double last = -1;
    for (int i = 0; i <= 20; ++i) {
        const QColor c = SpeedHeatColor(kRedSlowerBy * i / 20.0);
        EXPECT_GT(c.lightnessF(), last) << i;  // one order in colour and in grey
        last = c.lightnessF();
        EXPECT_GE(Contrast(LegendColorOn(c), c), 4.5) << i;
    }
}

TEST(SpokenChar, NamesTheCharactersThatShowNothing) {
    EXPECT_EQ(SpokenChar(QChar(u' ')), QString::fromUtf8("пробел"));
    EXPECT_EQ(SpokenChar(QChar(u'\n')), "Enter");
    EXPECT_EQ(SpokenChar(QChar(u'\t')), "Tab");
    EXPECT_EQ(SpokenChar(QChar(u'ж')), QString::fromUtf8("жэ"));
}

TEST(SignInDialog, HasANameToBeSpoken) {
    // The dialog is not shown: its name must be there once it is built.
    TPasswordDlg dialog(nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name),
              QString::fromUtf8("Зайти под именем"));
}

}  // namespace
