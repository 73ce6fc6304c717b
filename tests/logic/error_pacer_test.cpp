/*
 * Tests what can cut a run short: too many errors, counted by the error counter and shown as a row
 * of twenty dots, and the pacer, which overwrites the typed text from behind and restarts the
 * lesson when it reaches the cursor. The scroll bars set the limits, keys go in through the
 * fixture, and the clock and timer are moved by hand, so no test waits for real time. FileErrors
 * gives a run on a plain file, LessonRun a signed-in lesson; the pacer works only in the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "fakes/courses.h"
#include "fakes/form_fixture.h"
#include "run/pacer.h"

namespace {

// A started window (not the first start) with a file of `length` characters open.
struct FileErrors : FormFixture {
    // Length and percentage together give the allowance: 450 characters at 30% allow 135 errors.
    explicit FileErrors(int length = 450, int percent = 30) {
        WriteFile(settingsPath(), "[ROOT]\nfirst=1\n");
        Start();
        scrollBar2.SetPosition(percent);
        OpenText(std::string(static_cast<std::size_t>(length), 'a'));
        Type('a');  // the run is on
    }
    void Wrong(int times) {
        // The text is all 'a', so '#' is wrong wherever the cursor stands.
        for (int i = 0; i < times; ++i) Type('#');
    }
};

TEST(ErrorCounter, TheAllowanceFillsTheDotsAndStopsTheRun) {
    FileErrors f;
    EXPECT_FLOAT_EQ(f.form->errors().allowedErrors(), 135.0f);
    struct Step {
        int errorsSoFar;
        int level;
    };
    // One dot stands for 135 / 20 = 6.75 errors and turns red once the count is above a multiple
    // of that: 6 errors give no dot, 7 give one, 14 (over 13.5) give two. Exactly 135 is not above
    // the twentieth multiple, so the level stays 19 and the run goes on.
    const Step steps[] = {{6, 0}, {7, 1}, {13, 1}, {14, 2}, {128, 18}, {129, 19}, {135, 19}};
    int made = 0;
    for (const Step& s : steps) {
        // Errors add up over the run, so only the difference from the previous step is typed.
        f.Wrong(s.errorsSoFar - made);
        made = s.errorsSoFar;
        EXPECT_EQ(f.form->errors().level(), s.level) << s.errorsSoFar;
        EXPECT_TRUE(f.form->run().running);
    }
    // Checked from inside the message, because the level is back at 0 by the time Wrong() returns.
    f.dialogs.whileOpen = [&](const std::string&) {
        EXPECT_EQ(f.form->errors().level(), 20) << "all dots are red while the message is open";
    };
    f.Wrong(1);  // the 136th
    EXPECT_EQ(f.dialogs.messages.back(), "Ошибок больше 30%");
    EXPECT_FALSE(f.form->run().running);
    EXPECT_EQ(f.form->errors().level(), 0);
    EXPECT_EQ(f.form->run().errorCount, 0.0);
    EXPECT_TRUE(f.window.caption.starts_with("Вы набирал")) << f.window.caption;
}

TEST(ErrorCounter, AtZeroPercentTheFirstErrorStops) {
    FileErrors f(450, 0);
    EXPECT_EQ(f.lerrors.caption, "0");
    f.Wrong(1);
    EXPECT_EQ(f.dialogs.messages.back(), "Ошибок больше 0%");
    EXPECT_FALSE(f.form->run().running);
}

// The level is set only when the count passes a multiple of 6.75, and StopClick does not reset it.
// 34 errors reach level 5; in the next run 6 errors pass no multiple, so 5 remains, and the 7th
// sets it to 1. A run ended by the limit differs: it leaves level 0.
TEST(ErrorCounter, AFileRunStartsWithTheLevelThePreviousRunReached) {
    FileErrors f;
    f.Wrong(34);
    EXPECT_EQ(f.form->errors().level(), 5);
    f.form->StopClick();
    f.Type('a');  // a new run on the same text
    f.Wrong(6);
    EXPECT_EQ(f.form->errors().level(), 5);
    f.Wrong(1);
    EXPECT_EQ(f.form->errors().level(), 1);
}

TEST(ErrorCounter, TheScrollBarSetsTheAllowanceOnlyWhenItMoves) {
    FileErrors f;
    const int changes = f.scrollBar2.changes;
    // A marker text: it survives only if the scroll bar's change handler does not run.
    f.lerrors.caption = "unchanged";
    f.scrollBar2.SetPosition(30);
    EXPECT_EQ(f.scrollBar2.changes, changes);
    EXPECT_EQ(f.lerrors.caption, "unchanged");
    f.scrollBar2.SetPosition(10);
    EXPECT_EQ(f.lerrors.caption, "10");
    EXPECT_EQ(f.form->errors().maxErrorPercent(), 10);
    EXPECT_FLOAT_EQ(f.form->errors().allowedErrors(), 45.0f);
    f.scrollBar2.SetPosition(99);  // clamped
    EXPECT_EQ(f.form->errors().maxErrorPercent(), 30);
}

TEST(ErrorIndicator, GeometryFollowsTheItemAndTheLevel) {
    IndicatorLayout layout;
    const TRect item{400, 0, 420, 22};
    EXPECT_FALSE(layout.Draw(item, 0).visible) << "nothing before the first activation";
    layout.Activate();
    const IndicatorDrawing empty = layout.Draw(item, 0);
    ASSERT_TRUE(empty.visible);
    EXPECT_EQ(empty.dots[0].rect, (TRect{520, 0, 525, 12}));
    // The dots are 5 wide and touch each other, so dot 19 starts at 520 + 19 * 5 = 615.
    EXPECT_EQ(empty.dots[19].rect, (TRect{615, 0, 620, 12}));
    EXPECT_EQ(empty.captionX, 550);
    EXPECT_EQ(empty.captionY, 7);
    for (const auto& dot : empty.dots) {
        EXPECT_EQ(dot.brush, clBtnFace);
        EXPECT_EQ(dot.pen, clTeal);
    }
    // Although this item lies elsewhere, the dots keep the places laid out by the drawing at level
    // 0, so that drawing has to come first.
    const IndicatorDrawing seven = layout.Draw({0, 0, 10, 30}, 7);  // not used above level 0
    EXPECT_EQ(seven.dots[0].rect, (TRect{520, 0, 525, 12}));
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(seven.dots[static_cast<std::size_t>(k)].brush, k < 7 ? clRed : clBtnFace) << k;
        EXPECT_EQ(seven.dots[static_cast<std::size_t>(k)].pen, k < 7 ? clRed : clTeal) << k;
    }
    for (const auto& dot : layout.Draw(item, 20).dots) EXPECT_EQ(dot.brush, clRed);
}

TEST(ErrorIndicator, TheWindowDrawsTheLevelItsErrorsReached) {
    FileErrors f;
    const TRect item{400, 0, 420, 22};
    f.form->N4DrawItem(item);
    const int flips = f.n4.flips;
    f.form->FormActivate();
    // Two flips, off and on again, leave the item enabled as the next check expects.
    EXPECT_EQ(f.n4.flips, flips + 2) << "activation has the menu redraw the item";
    EXPECT_TRUE(f.n4.enabled);
    f.Wrong(34);
    const IndicatorDrawing five = f.form->N4DrawItem(item);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(five.dots[static_cast<std::size_t>(k)].brush, k < 5 ? clRed : clBtnFace) << k;
    }
}

// A signed-in profile whose lesson is up, as the automatic load at start puts it.
struct LessonRun : FormFixture {
    LessonRun() {
        WriteFile(settingsPath(),
                  "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=3\n"
                  "SpeedSetings=0\nErrorSetings=30\n");
        Start();
        // Kept apart from the memo, whose characters the pacer replaces with bullets.
        text = RussianCourse().Text(3);
    }
    std::string text;
};

TEST(Pacer, TheScrollBarSetsSpeedAndInterval) {
    FormFixture f;
    f.Start();
    EXPECT_EQ(f.timer.interval, 300) << "until the scroll bar first moves";
    struct Row {
        int position, interval, speed;
    };
    // The speed is the position plus 50, in characters a minute, and the interval is 60000 / speed
    // - 18 ms: position 50 gives 60000 / 100 - 18 = 582. Position 0 comes last so that it is a
    // real move; setting the position the bar already has changes nothing.
    for (const Row r :
         {Row{50, 582, 100}, Row{100, 382, 150}, Row{150, 282, 200}, Row{0, 1182, 50}}) {
        f.scrollBar1.SetPosition(r.position);
        EXPECT_EQ(f.timer.interval, r.interval);
        EXPECT_EQ(Pacer::Interval(r.position), r.interval);
        EXPECT_EQ(f.form->pacer().minSpeed(), r.speed);
        EXPECT_EQ(f.lspeed.caption, std::to_string(r.speed));
    }
}

TEST(Pacer, StartsOnlyInLessonsAfterFiveSecondsAndFiveCharacters) {
    LessonRun f;
    TForm1& form = *f.form;
    EXPECT_TRUE(form.run().lessonMode);
    EXPECT_EQ(f.timer.interval, 1182) << "the profile's speed setting";
    f.TypeText(f.text.substr(0, 5), 1000);  // cursor 5 after 5 s
    // Both limits are strict: more than 5000 ms since the start and a cursor beyond 4. The clock
    // is set straight to the boundary, and a bare key-down has the form check again without moving
    // the cursor.
    f.clock.now = form.run().startTick + 5000;
    form.FormKeyDown('X');
    EXPECT_FALSE(f.timer.enabled) << "5000 ms is not more than 5000";
    f.clock.now = form.run().startTick + 5001;
    form.FormKeyDown('X');
    EXPECT_TRUE(f.timer.enabled);

    LessonRun g;
    g.TypeText(g.text.substr(0, 4), 2000);  // cursor 4 after 8 s
    g.form->FormKeyDown('X');
    EXPECT_FALSE(g.timer.enabled) << "cursor 4 is not more than 4";

    FileErrors file;
    // Time and cursor are both well past the limits here, so only the mode keeps the timer off.
    file.Type('a', 10000);
    file.TypeText("aaaaaa", 1000);
    EXPECT_FALSE(file.timer.enabled) << "never in file mode";
}

TEST(Pacer, BulletsOverwriteTypedCharactersButNotSpaces) {
    LessonRun f;
    TForm1& form = *f.form;
    const auto space = f.text.find(' ');
    ASSERT_NE(space, std::string::npos);
    // The cursor ends at space + 4 and the pacer stops at space + 2, so it never catches up. With
    // a space at index 3, seven characters are typed and five ticks cover indexes 0 to 4.
    f.TypeText(f.text.substr(0, space + 4), 1000);
    ASSERT_TRUE(f.timer.enabled);
    for (std::size_t i = 0; i <= space + 1; ++i) f.timer.Fire();
    EXPECT_EQ(form.pacer().position(), static_cast<int>(space + 2));
    for (std::size_t i = 0; i <= space + 1; ++i) {
        // 0x95 is the bullet in code page 1251. A space is passed over but still takes a tick.
        EXPECT_EQ(f.memo.CharAt(static_cast<int>(i)), i == space ? ' ' : 0x95) << i;
    }
    EXPECT_EQ(f.memo.CharAt(static_cast<int>(space + 2)),
              static_cast<unsigned char>(f.text[space + 2]));
}

TEST(Pacer, CatchingUpRestartsTheLesson) {
    LessonRun f;
    TForm1& form = *f.form;
    // Six characters at 1100 ms make 6600 ms and cursor 6, enough to start the pacer; the sixth
    // tick then brings it level with the cursor.
    f.TypeText(f.text.substr(0, 6), 1100);
    ASSERT_TRUE(f.timer.enabled);
    const std::string caption = f.window.caption;
    for (int i = 0; i < 6; ++i) f.timer.Fire();
    EXPECT_FALSE(form.run().running);
    EXPECT_FALSE(f.timer.enabled);
    EXPECT_EQ(f.sound.questionBeeps, 1);
    EXPECT_EQ(f.dialogs.messages.back(), "Начнем сначала!!!");
    EXPECT_EQ(f.memo.text, f.text) << "the lesson comes back without bullets";
    EXPECT_EQ(form.pacer().position(), 0);
    EXPECT_EQ(f.window.caption, caption);
    f.Type(static_cast<unsigned char>(f.text[0]));
    EXPECT_TRUE(form.run().running);
    EXPECT_EQ(form.run().cursor, 1);
}

TEST(Pacer, CatchingUpWhileTheErrorMessageIsOpenLeavesEverythingConsistent) {
    LessonRun f;
    TForm1& form = *f.form;
    f.scrollBar2.SetPosition(0);  // the first counted error reaches the limit
    f.window.caption = "Ivan------->урок:3";
    f.TypeText(f.text.substr(0, 6), 1100);
    ASSERT_TRUE(f.timer.enabled);
    // The ticks arrive inside the open error message, so the restart runs to its end before the
    // error handling that opened the message continues.
    f.dialogs.whileOpen = [&](const std::string&) {
        for (int i = 0; i < 6; ++i) f.timer.Fire();  // the pacer catches up meanwhile
    };
    f.Type('#');
    // Exactly two messages, the error first: when the outer handling resumes, the lesson is
    // already reset, and it must neither report again nor disturb the restored text and caption.
    EXPECT_EQ(f.dialogs.messages.size(), 2u);
    EXPECT_EQ(f.dialogs.messages[0], "Ошибок больше 0%");
    EXPECT_EQ(f.dialogs.messages[1], "Начнем сначала!!!");
    EXPECT_FALSE(form.run().running);
    EXPECT_FALSE(f.timer.enabled);
    EXPECT_EQ(form.errors().level(), 0);
    EXPECT_EQ(form.run().errorCount, 0.0);
    EXPECT_EQ(f.memo.text, f.text);
    EXPECT_EQ(f.window.caption, "Ivan------->урок:3") << "no file-run speed in a lesson";
}

}  // namespace
