#include <gtest/gtest.h>

#include "fakes/courses.h"
#include "fakes/form_fixture.h"
#include "fakes/layouts.h"
#include "keyboard/virtual_keys.h"

namespace {

using Style = FakeTextArea::Style;

// A started window (not the first start) with `text` opened as a file.
struct FileRun : FormFixture {
    // No user is registered here. Opening a file is enough to allow typing, and it switches the
    // form to file mode, where nothing is judged.
    explicit FileRun(const std::string& utf8 = "abc") {
        WriteFile(settingsPath(), "[ROOT]\nfirst=1\n");
        Start();
        OpenText(utf8);
    }
};

// Each half lacks one of the two conditions: first a user without a text, then a text without a
// user. In the second even the right character is ignored, and without a beep.
TEST(RunEngine, NothingHappensWithoutATextOrAUser) {
    FormFixture f;
    WriteFile(f.settingsPath(), "[ROOT]\nfirst=1\nintAllUser=2\n");
    TForm1& form = f.Start();
    f.Type('a');  // a user, but no text
    EXPECT_FALSE(form.run().running);
    FormFixture g;
    WriteFile(g.settingsPath(), "[ROOT]\n");  // the welcome text, and nobody registered
    g.Start();
    ASSERT_GT(g.memo.LineCount(), 0);
    g.Type(g.memo.CharAt(0));
    EXPECT_FALSE(g.form->run().running);
    EXPECT_EQ(g.sound.beeps, 0);
}

TEST(RunEngine, OpeningAFileSetsUpFileMode) {
    FileRun f(std::string(400, 'x'));
    TForm1& form = *f.form;
    EXPECT_EQ(f.dialogs.lastFilter, "текстовые фйлы|*.txt");
    EXPECT_TRUE(form.run().fileMode);
    EXPECT_FALSE(form.run().lessonMode);
    EXPECT_FALSE(form.run().running);
    EXPECT_EQ(form.run().textLength, 400);
    // 120 errors are 30 % of the 400 characters. The allowance depends on the text's length, so
    // very short texts tolerate hardly any errors.
    EXPECT_FLOAT_EQ(form.errors().allowedErrors(), 120.0f);
    EXPECT_EQ(f.memo.fontSize, 12);
    EXPECT_EQ(f.memo.caret, 0);
    EXPECT_EQ(f.memo.CountStyle(Style::kCurrent), 0);
    EXPECT_FALSE(f.n3.enabled);
    EXPECT_FALSE(f.stop.enabled);
    EXPECT_EQ(f.window.caption, "TAPPALUNDO 1.0");
    EXPECT_EQ(f.n4.flips, 1) << "the indicator was asked to redraw";
}

// A wrong key leaves the cursor where it is, so the same character stays due until it is typed
// correctly. Backspace gets no special treatment and counts as one more error.
TEST(RunEngine, CorrectKeysMoveTheHighlightAndWrongKeysBeepAndCount) {
    FileRun f("abc" + std::string(97, 'z'));  // long enough that two errors stay allowed
    TForm1& form = *f.form;
    f.Type('a');
    EXPECT_TRUE(form.run().running);
    EXPECT_TRUE(f.stop.enabled);
    EXPECT_EQ(form.run().cursor, 1);
    EXPECT_EQ(f.memo.StyleAt(0), Style::kTyped);
    EXPECT_EQ(f.memo.StyleAt(1), Style::kCurrent);
    f.Type('x');
    f.Type('\b');  // nothing typed can be taken back
    EXPECT_EQ(form.run().cursor, 1);
    EXPECT_EQ(f.sound.beeps, 2);
    EXPECT_EQ(form.run().errorCount, 2.0);
    // The character due is a small "b", so the capital is a third wrong key and moves nothing.
    f.Type('B');  // case matters
    EXPECT_EQ(form.run().cursor, 1);
    EXPECT_EQ(form.run().correctCount, 1.0);
}

TEST(RunEngine, EndOfAFileStopsWithTheSpeedInTheCaption) {
    FileRun f("abcd");
    TForm1& form = *f.form;
    f.Type('a', 1000);
    f.Type('b', 1000);
    // The wrong key takes no time and leaves the speed alone. It counts in the percentage, which
    // is taken against the correct keys: 1 / 4 = 25 %.
    f.Type('x', 0);
    f.Type('c', 1000);
    f.Type('d', 0);  // 4 correct in 3 s: 80 per minute
    EXPECT_FALSE(form.run().running);
    EXPECT_EQ(form.run().speedText, "80");
    EXPECT_EQ(form.run().errorPercentText, "25");
    EXPECT_EQ(f.window.caption, "Вы набирали текст со скоростью: 80 симв/мин.");
    EXPECT_TRUE(f.n3.enabled);
    EXPECT_FALSE(f.stop.enabled);
    EXPECT_EQ(f.memo.CountStyle(Style::kCurrent), 0);
    // The next key starts again at the first character.
    f.Type('a');
    EXPECT_TRUE(form.run().running);
    EXPECT_EQ(form.run().cursor, 1);
}

// The percentage divides by the number of correct keys. The first run has one wrong to one right,
// 100 %. The second has none right, so there is nothing to divide by and the text from the run
// before stays.
TEST(RunEngine, StopWithoutCorrectKeysGivesZeroAndKeepsTheLastPercentage) {
    FileRun f("abcd");
    TForm1& form = *f.form;
    f.Type('a');
    f.Type('x');
    form.StopClick();
    EXPECT_EQ(form.run().errorPercentText, "100");
    f.Type('z');  // starts a new run: wrong from the start
    form.StopClick();
    EXPECT_EQ(form.run().speedText, "0");
    EXPECT_EQ(form.run().errorPercentText, "100");
}

// Seven correct keys in 14,120 ms give 7 * 60000 / 14120 = 29.745, cut to one decimal and written
// with the separator in force.
TEST(RunEngine, SpeedIsCutUnderEitherSeparatorAndSurvivesTheClockWrap) {
    for (const char sep : {',', '.'}) {
        FileRun f("abcdefgh");
        f.decimalSeparator = sep;
        // The form is built again after the separator has been changed, and the new form starts
        // without a text, so the file is opened a second time.
        f.form.reset();
        f.Start();
        f.OpenText("abcdefgh");
        TForm1& form = *f.form;
        // This lies 256 ms before the 32-bit count returns to zero, so the second key already has
        // a smaller tick than the first. Unsigned subtraction still yields the true difference.
        f.clock.now = 0xFFFFFF00u;  // the tick count wraps during the run
        f.Type('a', 1000);
        f.Type('b', 1000);
        f.Type('c', 1000);
        f.Type('d', 1000);
        f.Type('e', 1000);
        f.Type('f', 1000);
        f.Type('g', 1000);                      // 7 keys in 7 s: 60 per minute
        f.clock.Advance(10'000 - 7000 + 4120);  // ... stopped 14.12 s in: 29.745 per minute
        form.StopClick();
        EXPECT_EQ(form.run().speedText, sep == ',' ? "29,7" : "29.7");
    }
}

// Both keys fall on the same tick, so the elapsed time is zero. The speed is then given as 0
// instead of being divided out.
TEST(RunEngine, ARunWithinOneTickShowsSpeedZero) {
    FileRun f("ab");
    f.Type('a', 0);
    f.Type('b', 0);
    EXPECT_EQ(f.form->run().speedText, "0");
}

TEST(RunEngine, PositionsThatReadZeroAreSteppedOver) {
    // Where the text area yields no character at a position, it reads as 0.
    FileRun f("axxb");
    // The explicit length keeps the zero bytes, since a plain literal would end at the first one.
    // The new text is as long as the opened one, so the run's text length still fits.
    f.memo.SetText(std::string("a\0\0b", 4));
    f.Type('a');
    EXPECT_EQ(f.form->run().cursor, 3);
    EXPECT_EQ(f.memo.StyleAt(1), Style::kTyped);
    EXPECT_EQ(f.memo.StyleAt(2), Style::kTyped);
    EXPECT_EQ(f.memo.StyleAt(3), Style::kCurrent);
    // Trailing empty positions end the run.
    FileRun g("abc");
    // After "b" the cursor meets the zero at index 2, steps to 3 and has reached the text length,
    // so the run ends although no third key is typed.
    g.memo.SetText(std::string("ab\0", 3));
    g.Type('a');
    g.Type('b');
    EXPECT_FALSE(g.form->run().running);
    EXPECT_TRUE(g.window.caption.starts_with("Вы на")) << g.window.caption;
}

// Scrolling happens once for each line, on its first character and from line index 4 on. The first
// four lines stay put, "e" scrolls, "f" and Enter on the same line do not, and "g" scrolls again.
TEST(RunEngine, LineBreaksAreTypedWithEnterAndTheTextScrollsFromTheFifthLine) {
    FileRun f("a\nb\nc\nd\nef\ng\n");
    TForm1& form = *f.form;
    for (const char c : std::string("a\rb\rc\rd\r")) f.Type(static_cast<unsigned char>(c));
    EXPECT_EQ(f.memo.scrolls, 0);
    f.Type('e');  // first character of line index 4
    EXPECT_EQ(f.memo.scrolls, 1);
    f.Type('f');
    f.Type('\r');
    EXPECT_EQ(f.memo.scrolls, 1);
    f.Type('g');
    EXPECT_EQ(f.memo.scrolls, 2);
    f.Type('\r');
    EXPECT_FALSE(form.run().running);
}

// There is no line break in the text. At 10 columns the 41st character, index 40, opens the
// display line with index 4, so it scrolls just as a fifth typed line would.
TEST(RunEngine, WrappedLinesCountAsDisplayedLines) {
    FileRun f(std::string(60, 'w'));
    f.memo.columns = 10;
    for (int i = 0; i < 41; ++i) f.Type('w');
    EXPECT_EQ(f.memo.scrolls, 1);
}

TEST(RunEngine, WrongKeysInLessonModeCountOnlyWhileALessonIsUp) {
    // A registered user, but the first start's welcome text: it can be typed, and its wrong
    // keys beep without counting.
    FormFixture f;
    WriteFile(f.settingsPath(), "[ROOT]\nintAllUser=1\n");
    TForm1& form = f.Start();
    f.Type(f.memo.CharAt(0));
    EXPECT_TRUE(form.run().lessonMode);
    EXPECT_FALSE(f.n3.enabled);
    f.Type('#');
    EXPECT_EQ(form.run().errorCount, 0.0);
    EXPECT_EQ(f.sound.beeps, 1);
    form.StopClick();
    EXPECT_FALSE(form.run().lessonMode);
    EXPECT_TRUE(f.n3.enabled);
    EXPECT_EQ(f.memo.text, RussianCourse().Text(1)) << "a lesson stop puts the lesson back";
    EXPECT_EQ(f.window.caption, "------->урок:0");
    // A lesson is up now: a wrong key counts.
    f.Type(f.memo.CharAt(0));
    f.Type('#');
    EXPECT_EQ(form.run().errorCount, 1.0);
}

// Such a character could turn into "?" when converted and would then match a "?" in the text. It
// has to be refused without any comparison, and the real "?" must still be accepted afterwards.
TEST(RunEngine, ACharacterWithoutAWindows1251FormIsAlwaysAWrongKey) {
    FileRun f("a?b and some more text");
    f.Type('a');
    // Called directly because the press that follows is not an ordinary character, while the order
    // stays that of a real keystroke: key-down first, then the press.
    f.form->FormKeyDown('X');
    f.form->FormKeyPressForeign();  // "中" where the text holds "?"
    EXPECT_EQ(f.form->run().cursor, 1);
    EXPECT_EQ(f.form->run().errorCount, 1.0);
    EXPECT_EQ(f.sound.beeps, 1);
    f.Type('?');
    f.Type('b');
    EXPECT_EQ(f.form->run().cursor, 3);
}

// The press comes without a key-down, and it is the key-down that starts a run. With no run going,
// the character is dropped before it is compared.
TEST(RunEngine, KeysOutsideARunCountNothing) {
    FileRun f("ab");
    f.form->FormKeyPress('x');
    EXPECT_EQ(f.sound.beeps, 0);
    EXPECT_EQ(f.form->run().errorCount, 0.0);
}

// A profile signed in at start, its lesson shown.
struct LessonShown : FormFixture {
    LessonShown() {
        WriteFile(settingsPath(),
                  "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=1\n");
        Start();
    }
};

// A command's key, or Ctrl or Alt on its way to one, starts no run: sign-in stays open and the
// clock waits for the first keystroke. Shift alone is a keystroke.
TEST(RunEngine, ACommandsKeyStartsNoRunButShiftDoes) {
    struct Case {
        const char* what;
        std::uint16_t key;
        HeldModifiers held;
    };
    const Case cases[] = {
        {"Ctrl alone", vk::kControl, {}},
        {"Ctrl+U", 'U', {.ctrl = true}},
        {"Ctrl+=", vk::kOemPlus, {.ctrl = true}},
        {"Ctrl+0", '0', {.ctrl = true}},
        {"Shift on its way to Ctrl++", vk::kShift, {.ctrl = true}},
        {"Alt alone", vk::kMenu, {}},
        {"Alt+F", 'F', {.alt = true}},
        {"F1", vk::kF1, {}},
        {"F12", vk::kF1 + 11, {}},
        {"a Windows key", vk::kLWin, {}},
    };
    for (const Case& c : cases) {
        LessonShown f;
        f.form->FormKeyDown(c.key, c.held);
        EXPECT_FALSE(f.form->run().running) << c.what;
        EXPECT_TRUE(f.n3.enabled) << c.what;
        EXPECT_FALSE(f.timer.enabled) << c.what;
    }
    LessonShown f;
    f.form->FormKeyDown(vk::kShift);
    EXPECT_TRUE(f.form->run().running);
    EXPECT_FALSE(f.n3.enabled);
}

// A zoom step, then the lesson typed five seconds later: judged by the time it was typed in.
TEST(RunEngine, ALessonTypedAfterAZoomStepIsTimedFromItsFirstKey) {
    LessonShown f;
    f.form->FormKeyDown(vk::kControl);
    f.form->FormKeyDown(vk::kOemPlus, {.ctrl = true});
    f.form->FormKeyUp(vk::kOemPlus);
    f.form->FormKeyUp(vk::kControl);
    f.clock.Advance(5000);
    const std::string text = f.memo.text;
    const double n = static_cast<double>(text.size());
    f.TypeText(text, 100);
    EXPECT_NEAR(f.form->run().speedCpm, n * 600.0 / (n - 1), 0.5);
}

// The pacer is stopped before the dialog appears, so it cannot move on while the user chooses a
// file. Cancelling does not switch it on again, but the run and its cursor are kept.
TEST(FreeTyping, CancelChangesNothingButThePacer) {
    FileRun f("abc");
    f.Type('a');
    f.timer.enabled = true;
    f.dialogs.files.push_back(std::nullopt);
    f.form->openfileClick();
    EXPECT_FALSE(f.timer.enabled);
    EXPECT_TRUE(f.form->run().running);
    EXPECT_EQ(f.form->run().cursor, 1);
    EXPECT_EQ(f.memo.text, "abc");
}

// The file is read and checked before anything on the form changes, and a refusal leaves by
// exception. Text, cursor, error count and indicator must therefore be as before, and the next
// correct key moves from 1 to 2.
TEST(FreeTyping, AFileThatCannotBeTypedIsRefusedAndEverythingStaysAsItWas) {
    struct Case {
        const char* what;
        const char* name;
        std::string bytes;
    };
    // The binary sample carries its length because it contains zero bytes, and its literal is
    // split after the first byte because the following "E" would be read as another hex digit.
    const Case cases[] = {
        {"missing", "missing.txt", ""},
        {"empty", "empty.txt", ""},
        {"only a byte-order mark", "bom.txt", "\xEF\xBB\xBF"},
        {"binary", "prog.txt",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                     16)},
        {"nothing a key types", "signs.txt", "\u00A9\u00A7"},
    };
    for (const auto& c : cases) {
        FileRun f("abcdefghijklmnopqrstuvwxyz");
        f.Type('a');
        f.Type('x');
        const int flips = f.n4.flips;
        // The missing case must not create its file, or it would merely repeat the empty one.
        if (std::string(c.what) != "missing") WriteFile(f.dir / c.name, c.bytes);
        f.dialogs.files.push_back(f.dir / c.name);
        EXPECT_THROW(f.form->openfileClick(), UserMessage) << c.what;
        EXPECT_EQ(f.memo.text, "abcdefghijklmnopqrstuvwxyz") << c.what;
        EXPECT_TRUE(f.form->run().running) << c.what << ": the run goes on";
        EXPECT_EQ(f.form->run().cursor, 1) << c.what;
        EXPECT_EQ(f.form->run().errorCount, 1.0) << c.what;
        EXPECT_EQ(f.n4.flips, flips) << c.what;
        f.Type('b');
        EXPECT_EQ(f.form->run().cursor, 2) << c.what;
    }
    // Refused before any run: the sign-in command stays available.
    FormFixture g;
    WriteFile(g.settingsPath(), "[ROOT]\nfirst=1\n");
    g.Start();
    EXPECT_THROW(g.OpenText(""), UserMessage);
    EXPECT_TRUE(g.n3.enabled);
    EXPECT_FALSE(g.form->run().fileMode);
}

// The folder of the last opened file is kept in the settings and handed to the next dialog. A name
// is tried as it stands, so README opens directly, while "story" is not there and is found as
// story.txt.
TEST(FreeTyping, TheDialogStartsInTheLastFolderAndANameMayLackItsExtension) {
    FileRun f("abc");  // opened from the fixture's folder
    EXPECT_EQ(f.dialogs.lastFolder, "") << "the first time: the working folder";
    WriteFile(f.dir / "story.txt", "xyz");
    f.dialogs.files.push_back(f.dir / "story");
    f.form->openfileClick();
    EXPECT_EQ(f.dialogs.lastFolder, f.dir.path());
    EXPECT_EQ(f.memo.text, "xyz");
    // A name without an extension that does exist is opened as it is.
    WriteFile(f.dir / "README", "plain");
    f.dialogs.files.push_back(f.dir / "README");
    f.form->openfileClick();
    EXPECT_EQ(f.memo.text, "plain");
    EXPECT_NE(ReadFile(f.settingsPath()).find("LastFolder=" + f.dir.path()), std::string::npos);
}

// Three letters and one Enter make four correct keys: the file's CR LF pair becomes a single line
// break, not two characters to type.
TEST(FreeTyping, ARussianUtf8FileTypesAsRussian) {
    FileRun f("Дом\r\n");
    f.TypeText(W("Дом\r"));
    EXPECT_FALSE(f.form->run().running);
    EXPECT_EQ(f.form->run().correctCount, 4.0);
}

// A book's typography has no key in either layout: it is typed as a typist types it, and the
// text shown is the text checked.
TEST(FreeTyping, TypographicCharactersAreTypedWithTheirStandIns) {
    // Quotes of every shape become straight ones, both dashes a hyphen and the no-break space an
    // ordinary one. The ellipsis turns into three dots, so the text gets longer, and its length
    // must be taken after the replacement.
    FileRun f(
        "\u00ABПривет\u00BB \u2014 мир\u2026\n\u201EДа\u201C, \u2018нет\u2019 \u2013 "
        "5\u00A0кг");
    const std::string typed = W("\"Привет\" - мир...\r\"Да\", 'нет' - 5 кг");
    EXPECT_EQ(f.memo.text, typed);
    EXPECT_EQ(f.form->run().textLength, static_cast<int>(typed.size()));
    // Seven characters cover the opening quote and the six letters of the word, which leaves the
    // closing quote as the next key to be marked.
    f.TypeText(typed.substr(0, 7));
    EXPECT_EQ(f.form->marks().nextKeyPanel(), KeyPanel::key2) << "Shift+2 types \" in Russian";
    f.TypeText(typed.substr(7));
    EXPECT_FALSE(f.form->run().running);
    EXPECT_EQ(f.form->run().correctCount, static_cast<double>(typed.size()));
    EXPECT_EQ(f.sound.beeps, 0);
    EXPECT_TRUE(f.window.caption.starts_with("Вы на")) << f.window.caption;
}

// Signs without a key stay visible but are passed automatically, at the start, in the middle and
// at the end. They are not counted: of the 11 positions 3 are stepped over, which leaves 8 correct
// keys.
TEST(FreeTyping, ACharacterNoKeyTypesIsSteppedOver) {
    FileRun f("\u00A92024 а\u00A7б\n\u00A7");
    EXPECT_EQ(f.memo.text, W("\u00A92024 а\u00A7б\r\u00A7")) << "shown as it is";
    f.Type('2');
    EXPECT_EQ(f.memo.StyleAt(0), Style::kTyped);
    // Index 0 holds the sign and was passed by itself, and the "2" typed was at index 1, so the
    // cursor stands at 2.
    EXPECT_EQ(f.form->run().cursor, 2);
    f.TypeText(W("024 а"));
    EXPECT_EQ(f.form->run().cursor, 8);
    EXPECT_EQ(f.memo.StyleAt(7), Style::kTyped);
    EXPECT_EQ(f.memo.StyleAt(8), Style::kCurrent);
    EXPECT_EQ(f.form->marks().nextKeyPanel(), KeyPanel::keyzpt) << "the key of \"б\"";
    f.TypeText(W("б\r"));  // the last character is stepped over too: the run is over
    EXPECT_FALSE(f.form->run().running);
    EXPECT_EQ(f.form->run().correctCount, 8.0);
    EXPECT_EQ(f.sound.beeps, 0);
}

// A course of two lessons, the first with typography.
class TypographicCourse : public Course {
  public:
    const std::string& Name() const override { return name_; }
    const std::string& Id() const override { return name_; }
    Layout TypedOn() const override { return RuLayout(); }
    int LessonCount() const override { return 2; }
    const std::string& Text(int n) const override {
        return n == 1 ? first_ : n == 2 ? last_ : none_;
    }

  private:
    std::string name_ = "test";
    std::string first_ = W("\u00ABДа\u00BB \u2014 нет\u2026");
    std::string last_ = "end";
    std::string none_;
};

// Lesson texts go through the same replacement as files. The 11 characters of the first lesson
// become 13, since the ellipsis takes three keys, and typing all 13 ends and judges the lesson.
TEST(RunEngine, ALessonsTypographyIsTypedWithStandInsToo) {
    // Declared before the fixture, which keeps only a pointer to it, so the course is destroyed
    // after the form that uses it.
    const TypographicCourse course;
    FormFixture f;
    f.course = &course;
    WriteFile(f.settingsPath(),
              "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=1\n");
    f.Start();
    const std::string typed = W("\"Да\" - нет...");
    EXPECT_EQ(f.memo.text, typed);
    EXPECT_EQ(f.form->run().textLength, static_cast<int>(typed.size()));
    f.TypeText(typed);
    EXPECT_EQ(f.sound.beeps, 0);
    EXPECT_FALSE(f.form->run().lessonMode) << "typed to its end and judged";
}

}  // namespace
