/*
 * Drives the form through sign-in and lesson judgement with fake dialogs and a fake clock,
 * checking both the screen and the settings file. A test writes the settings, starts the form,
 * signs in or lets the default profile load, types the memo's text and reads back messages,
 * caption and stored keys. Profiles adds the sign-in and typing helpers, and Judged starts with a
 * profile already on a given lesson and target. The file on disk is the state shared between
 * restarts and between two copies of the program.
 */
#include <gtest/gtest.h>

#include <string>

#include "fakes/courses.h"
#include "fakes/form_fixture.h"
#include "lessons/judgement.h"
#include "profiles/profile_key.h"
#include "profiles/settings_file.h"

namespace {

using Entry = FakeSignInDialog::Entry;

// A window started on `ini` (a later start unless the text says otherwise).
struct Profiles : FormFixture {
    // The file has to be written before Start(), which reads the settings and loads the default
    // profile if one is named.
    explicit Profiles(const std::string& ini = "[ROOT]\nfirst=1\n") {
        WriteFile(settingsPath(), ini);
        Start();
    }
    // Opened anew at each call, so a check sees what the form has written by then.
    TIniFile Ini() const { return TIniFile(settingsPath()); }
    // Queues one answer for the fake dialog before opening it; the last true stands for OK, false
    // for closing the dialog.
    void SignInAs(const std::string& name, const std::string& password = "",
                  bool loadAtStart = false) {
        signIn.script.push_back({name, password, loadAtStart, true});
        form->N3Click();
    }
    // Types the whole text up, each key `msEach` after the one before, the last one at `lastAt`
    // ms after the first when given.
    void TypeAll(std::uint32_t msEach, std::optional<std::uint32_t> lastAt = std::nullopt) {
        // A copy, because the last key ends the run and the form may then put another text in the
        // memo.
        const std::string text = memo.text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Type presses the key at the current time and lets msEach pass afterwards, so the
            // elapsed time comes out as exactly lastAt. The first key sets startTick, so this
            // needs a text of two characters or more.
            if (i + 1 == text.size() && lastAt) clock.now = form->run().startTick + *lastAt;
            Type(static_cast<unsigned char>(text[i]), msEach);
        }
    }
};

TEST(SignIn, TheFirstProfileIsCreatedWithoutAQuestion) {
    Profiles f;
    f.SignInAs("Ivan");
    TForm1& form = *f.form;
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "Lesson", 0), 1);
    EXPECT_EQ(f.Ini().ReadInteger("ROOT", "intAllUser", 0), 1);
    // Default is written only when the dialog's box was checked, so the fallback comes back here.
    EXPECT_EQ(f.Ini().ReadString("ROOT", "Default", "none"), "none");
    EXPECT_EQ(form.userCount(), 1);
    EXPECT_EQ(form.currentProfile(), "Ivan.");
    EXPECT_EQ(f.window.caption, "Ivan------->урок:1");
    EXPECT_EQ(f.memo.text, RussianCourse().Text(1));
    EXPECT_EQ(f.memo.fontSize, 12);
    EXPECT_EQ(form.run().textLength, static_cast<int>(RussianCourse().Text(1).size()));
    EXPECT_TRUE(form.run().lessonMode);
    // A never-judged profile: 51 characters a minute and 20 % errors.
    EXPECT_EQ(f.scrollBar1.Position(), 1);
    EXPECT_EQ(f.scrollBar2.Position(), 20);
    // The speed bar holds the target less 50, so position 1 means 51. The interval uses whole
    // numbers: 60000 / 51 is 1176, less 18 gives 1158.
    EXPECT_EQ(form.pacer().minSpeed(), 51);
    EXPECT_EQ(form.errors().maxErrorPercent(), 20);
    EXPECT_EQ(f.timer.interval, 60000 / 51 - 18);
    EXPECT_TRUE(f.signIn.name.empty());
    EXPECT_TRUE(f.signIn.password.empty());
    // Now the lesson can be typed.
    f.Type(static_cast<unsigned char>(RussianCourse().Text(1)[0]));
    EXPECT_TRUE(form.run().running);
}

TEST(SignIn, NewProfilesAfterTheFirstAreConfirmed) {
    Profiles f("[ROOT]\nfirst=1\nintAllUser=1\n[Ivan.]\nLesson=4\n");
    // The first answer cancels Petr, which brings the dialog back for the second script entry, and
    // the next one confirms Anna.
    f.dialogs.answers = {IDialogs::Result::kCancel, IDialogs::Result::kOk};
    f.signIn.script = {{"Petr", "x", std::nullopt, true}, {"Anna", "", std::nullopt, true}};
    f.form->N3Click();
    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    EXPECT_EQ(f.dialogs.messages[0], "Сообщение: Создается новый пользователь.");
    EXPECT_EQ(f.signIn.seen[1], "|") << "Cancel shows the dialog again with empty fields";
    EXPECT_EQ(f.Ini().ReadInteger(MakeProfileKey("Petr", "x"), "Lesson", 0), 0)
        << "nothing is written for a cancelled profile";
    EXPECT_EQ(f.Ini().ReadInteger("Anna.", "Lesson", 0), 1);
    EXPECT_EQ(f.Ini().ReadInteger("ROOT", "intAllUser", 0), 2);
    EXPECT_EQ(f.form->currentProfile(), "Anna.");
}

TEST(SignIn, KnownProfilesAreSelectedSilentlyAndAnotherPasswordIsAnotherProfile) {
    Profiles f("[ROOT]\nfirst=1\nintAllUser=1\n");
    // Written after the start, so the sign-in has to look the profile up in the file at that
    // moment.
    TIniFile(f.settingsPath()).WriteInteger(MakeProfileKey("Ivan", "pw"), "Lesson", 7);
    const std::string before = ReadFile(f.settingsPath());
    f.SignInAs("Ivan", "pw");
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(ReadFile(f.settingsPath()), before) << "nothing written";
    EXPECT_EQ(f.window.caption, "Ivan------->урок:7");
    EXPECT_EQ(f.memo.text, RussianCourse().Text(7));
    // The key is made from name and password together, so this password finds no section and a
    // second profile begins on lesson 1.
    f.SignInAs("Ivan", "other");
    EXPECT_EQ(f.Ini().ReadInteger("ROOT", "intAllUser", 0), 2);
    EXPECT_EQ(f.Ini().ReadInteger(MakeProfileKey("Ivan", "other"), "Lesson", 0), 1);
}

TEST(SignIn, NamesAreTakenAsTyped) {
    struct Case {
        const char* name;
        const char* password;
        const char* caption;
    };
    const Case cases[] = {
        {"Ivan", "", "Ivan------->урок:1"},
        {"I.van", "secret", "I------->урок:1"},
        {"  ", "", "  ------->урок:1"},
        {"Иван Петрович", "", "Иван Петрович------->урок:1"},
        {"Ёжик", "ёлка", "Ёжик------->урок:1"},
    };
    for (const Case& c : cases) {
        // A fresh form for each case makes every profile the first one, which needs no
        // confirmation.
        Profiles f;
        f.SignInAs(c.name, c.password);
        EXPECT_EQ(f.window.caption, c.caption) << c.name;
        const std::string key = MakeProfileKey(c.name, c.password);
        EXPECT_EQ(f.form->currentProfile(), key);
        // The settings file names the profile in Windows-1251.
        EXPECT_EQ(f.Ini().ReadInteger(Utf8ToCp1251(key), "Lesson", 0), 1) << c.name;
    }
}

TEST(SignIn, AnEmptyNameOrAClosedDialogAsksAgain) {
    Profiles f;
    // Closing the dialog reopens it silently, while OK without a name first shows an error: four
    // showings, two messages.
    f.signIn.script = {{"", "", std::nullopt, false},  // closed without OK
                       {"", "", std::nullopt, true},   // OK with no name
                       {"", "", std::nullopt, true},
                       {"Ivan", "", std::nullopt, true}};
    f.form->N3Click();
    EXPECT_EQ(f.signIn.shown, 4);
    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    EXPECT_EQ(f.dialogs.messages[0], "ошибка: Вы должны ввести свое имя");
    EXPECT_EQ(f.form->currentProfile(), "Ivan.");
}

TEST(SignIn, TheCheckedBoxMakesTheProfileLoadAtTheNextStart) {
    Profiles f;
    f.SignInAs("Ivan", "pw", true);
    const std::string key = MakeProfileKey("Ivan", "pw");
    EXPECT_EQ(f.Ini().ReadString("ROOT", "Default", ""), key);
    EXPECT_FALSE(f.signIn.loadAtStart) << "the box is unchecked after a sign-in";
    TIniFile(f.settingsPath()).WriteInteger(key, "Lesson", 2);
    TIniFile(f.settingsPath()).WriteInteger(key, "SpeedSetings", 50);
    TIniFile(f.settingsPath()).WriteInteger(key, "ErrorSetings", 5);

    // The next start.
    f.form.reset();
    f.Start();
    EXPECT_EQ(f.memo.text, RussianCourse().Text(2));
    EXPECT_EQ(f.window.caption, "Ivan------->урок:2");
    EXPECT_EQ(f.scrollBar1.Position(), 50);
    EXPECT_EQ(f.scrollBar2.Position(), 5);
    // Position 50 is a target of 100 characters a minute: 60000 / 100 - 18 = 582.
    EXPECT_EQ(f.timer.interval, 582);
    EXPECT_TRUE(f.form->run().lessonMode);
    EXPECT_FALSE(f.stop.enabled);

    // With a profile set to load, signing in moves no scroll bar and an unchecked box leaves
    // Default alone.
    f.SignInAs("Anna", "");
    EXPECT_EQ(f.Ini().ReadString("ROOT", "Default", ""), key);
    EXPECT_EQ(f.scrollBar1.Position(), 50);
    EXPECT_EQ(f.window.caption, "Anna------->урок:1");
}

TEST(SignIn, ADefaultProfileWithoutALessonStartsOnLessonOne) {
    Profiles f("[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ghost.\n");
    EXPECT_EQ(f.memo.text, RussianCourse().Text(1));
    // The caption shows the stored lesson, 0 when the key is missing, while the text falls back to
    // lesson 1.
    EXPECT_EQ(f.window.caption, "Ghost------->урок:0");
    EXPECT_EQ(f.scrollBar1.Position(), 1);
    EXPECT_EQ(f.scrollBar2.Position(), 20);
}

// A signed-in profile on `lesson` with the target speed at `speed`.
struct Judged : Profiles {
    // SpeedSetings keeps the scroll bar's position and not the target, so a speed of 60 is written
    // as 10.
    Judged(int lesson, int speed, int percent = 20)
        : Profiles("[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=" +
                   std::to_string(lesson) + "\nSpeedSetings=" + std::to_string(speed - 50) +
                   "\nErrorSetings=" + std::to_string(percent) + "\n") {}
    // The elapsed time that gives `cpm` characters a minute over the lesson's text.
    std::uint32_t ElapsedFor(double cpm) const {
        // Cut to whole milliseconds, which can only shorten the time, so the run does not fall
        // short of the speed asked for. 440 characters at 60 a minute give 440000 ms.
        return static_cast<std::uint32_t>(memo.text.size() * 60000.0 / cpm);
    }
};

// The shown speed is cut to one decimal, not rounded: 59.95 becomes 59,9, where rounding would
// show 60 beside a message that the speed was below 60.
TEST(Evaluation, TheRequiredSpeedPassesAndAnyLessFails) {
    struct Case {
        double cpm;
        const char* speedText;
        bool passes;
    };
    for (const Case c :
         {Case{60.15, "60,1", true}, Case{60, "60", true}, Case{59.95, "59,9", false}}) {
        Judged f(3, 60);
        f.TypeAll(100, f.ElapsedFor(c.cpm));
        EXPECT_EQ(f.form->run().speedText, c.speedText);
        EXPECT_EQ(f.Ini().ReadString("Ivan.", "SpeedLesson3", ""), c.speedText);
        EXPECT_EQ(f.Ini().ReadString("Ivan.", "ErrorLesson3", ""), "0");
        // The settings are stored after a failed run too.
        EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "SpeedSetings", -1), 10);
        EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "ErrorSetings", -1), 20);
        EXPECT_FALSE(f.form->run().running);
        EXPECT_FALSE(f.form->run().lessonMode);
        if (c.passes) {
            EXPECT_EQ(f.dialogs.messages.back(),
                      std::string("Хорошо: Поздравляю вы продвинулись на следующий уровень.\n"
                                  "Ваша скорость печати составила: ") +
                          c.speedText + " симв/мин.\nПроцент ошибок составил: 0%");
            EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "Lesson", 0), 4);
            EXPECT_EQ(f.memo.text, RussianCourse().Text(4));
            EXPECT_EQ(f.window.caption, "Ivan------->урок:4");
        } else {
            EXPECT_EQ(f.dialogs.messages.back(),
                      "Очень жаль, но ваша скорость печати меньше 60 зн. Попробуйте еще раз");
            EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "Lesson", 0), 3);
            EXPECT_EQ(f.memo.text, RussianCourse().Text(3));
            EXPECT_EQ(f.window.caption, "Ivan------->урок:3");
        }
    }
}

TEST(Evaluation, TheAllowedErrorSharePassesAndAnyMoreFails) {
    // Lesson 5 has 440 characters: 88 errors are 20 %, 89 are 20,2 %. The run is typed with
    // 30 % allowed and judged against 20 %, the allowed share moved down during the run.
    for (const int errors : {88, 89}) {
        Judged f(5, 60, 30);
        // 88 and 89 errors lie on either side of the limit only at this length, so a changed
        // lesson text stops the test here.
        ASSERT_EQ(f.memo.text.size(), 440u);
        f.Type(static_cast<unsigned char>(f.memo.text[0]));
        // Wrong keys take no time and the remaining right ones 10 ms each, so the speed stays far
        // above 60 and the error share alone decides.
        for (int i = 0; i < errors; ++i) f.Type('#', 0);
        f.scrollBar2.SetPosition(20);
        const std::string rest = f.memo.text.substr(1);
        for (const char c : rest) f.Type(static_cast<unsigned char>(c), 10);
        if (errors == 88) {
            EXPECT_EQ(f.form->run().errorPercentText, "20");
            EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "Lesson", 0), 6);
        } else {
            EXPECT_EQ(f.form->run().errorPercentText, "20,2");
            EXPECT_EQ(f.dialogs.messages.back(),
                      "Очень жаль, но у вас больше 20% ошибок. Попробуйте еще раз");
            EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "Lesson", 0), 5);
        }
    }
}

// Both limits are inclusive. tooSlow is set whenever the speed falls short, even with too many
// errors (59 and 25), and stays false when only the errors fail (61 and 20.1), so a caller can
// tell the two reasons apart.
TEST(Evaluation, TheJudgementAtEveryLimit) {
    struct Case {
        double speed;
        double errors;
        bool passed;
        bool tooSlow;
    };
    const Case cases[] = {
        {60, 20, true, false},    {60.1, 0, true, false}, {59.9, 0, false, true},
        {61, 20.1, false, false}, {59, 25, false, true},  {60, 0, true, false},
    };
    for (const auto& c : cases) {
        const Judgement j = JudgeLesson(c.speed, c.errors, 60, 20);
        EXPECT_EQ(j.passed, c.passed) << c.speed << " " << c.errors;
        EXPECT_EQ(j.tooSlow, c.tooSlow) << c.speed << " " << c.errors;
    }
    EXPECT_TRUE(JudgeLesson(51, 0, 51, 0).passed) << "with no errors allowed, a flawless run";
}

TEST(Evaluation, WithNoErrorsAllowedAFlawlessRunPasses) {
    Judged f(4, 51, 0);
    f.TypeAll(10);
    EXPECT_EQ(f.form->run().errorPercentText, "0");
    EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "Lesson", 0), 5);
}

TEST(Evaluation, MissingBothLimitsTellsAboutTheSpeed) {
    // One key a second is about 60 characters a minute against 200, and the single wrong key
    // exceeds 0 %, so both limits are missed and the speed is reported.
    Judged f(5, 200, 30);
    f.Type(static_cast<unsigned char>(f.memo.text[0]));
    f.Type('#', 0);
    f.scrollBar2.SetPosition(0);  // no errors allowed from here on
    // substr returns a string of its own that lives as long as the loop, so a change of the memo
    // at the last key does no harm.
    for (const char c : f.memo.text.substr(1)) f.Type(static_cast<unsigned char>(c), 1000);
    EXPECT_EQ(f.dialogs.messages.back(),
              "Очень жаль, но ваша скорость печати меньше 200 зн. Попробуйте еще раз");
}

TEST(Evaluation, TwoCopiesOnOneProfileNeverSkipALesson) {
    Judged x(2, 51);
    FormFixture y;
    // Set before Start(), so that the second form opens the first one's file.
    y.sharedSettings = x.settingsPath();
    y.Start();
    ASSERT_EQ(y.memo.text, RussianCourse().Text(2));
    x.TypeAll(100);
    EXPECT_EQ(x.Ini().ReadInteger("Ivan.", "Lesson", 0), 3);
    // The other copy passes the lesson-2 text it had up: stored under lesson 2, and the
    // profile stays on lesson 3, which that copy now puts up.
    const std::string speedOfX = x.Ini().ReadString("Ivan.", "SpeedLesson2", "");
    // Typed at 50 ms a key against x's 100, about twice as fast, so the speed stored over x's must
    // differ.
    y.TypeText(std::string(y.memo.text), 50);
    EXPECT_EQ(x.Ini().ReadInteger("Ivan.", "Lesson", 0), 3);
    EXPECT_EQ(x.Ini().ReadString("Ivan.", "SpeedLesson3", "none"), "none");
    EXPECT_NE(x.Ini().ReadString("Ivan.", "SpeedLesson2", ""), speedOfX);
    EXPECT_EQ(y.memo.text, RussianCourse().Text(3));
    EXPECT_EQ(y.window.caption, "Ivan------->урок:3");
    // Passing a lesson the profile has already left stores its results and moves nothing.
    y.TypeText(std::string(y.memo.text), 100);
    EXPECT_EQ(x.Ini().ReadInteger("Ivan.", "Lesson", 0), 4);
    // x has had lesson 3 up since its first pass, while y has meanwhile moved the profile to 4;
    // this pass stores its result and puts up lesson 4.
    x.TypeAll(100);
    EXPECT_EQ(x.Ini().ReadInteger("Ivan.", "Lesson", 0), 4);
    EXPECT_EQ(x.memo.text, RussianCourse().Text(4));
}

// Lesson 53 is the last one judged. Typing the note, number 54, to its end stores no result and
// opens the file dialog; cancelling that leaves an empty memo and the plain title.
TEST(Evaluation, AfterLessonFiftyThreeComesTheNoteAndThenFreeTyping) {
    Judged f(53, 51);
    f.TypeAll(10);
    EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "Lesson", 0), 54);
    EXPECT_EQ(f.memo.text, RussianCourse().Text(54));
    f.dialogs.files.push_back(std::nullopt);  // the user cancels the file dialog
    f.TypeAll(10);
    EXPECT_EQ(f.dialogs.files.size(), 0u) << "the file dialog was shown";
    EXPECT_TRUE(f.memo.text.empty());
    EXPECT_EQ(f.window.caption, "TAPPALUNDO 1.0");
    EXPECT_EQ(f.Ini().ReadString("Ivan.", "SpeedLesson54", "none"), "none");
    EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "Lesson", 0), 54);
}

TEST(Evaluation, StopJudgesNothing) {
    Judged f(3, 51);
    const std::string before = ReadFile(f.settingsPath());
    f.Type(static_cast<unsigned char>(f.memo.text[0]));
    f.Type(static_cast<unsigned char>(f.memo.text[1]));
    f.form->StopClick();
    // An unchanged file shows that a stopped run stores neither a result nor the settings.
    EXPECT_EQ(ReadFile(f.settingsPath()), before);
    EXPECT_EQ(f.memo.text, RussianCourse().Text(3));
    EXPECT_FALSE(f.form->run().running);
    EXPECT_TRUE(f.dialogs.messages.empty());
}

// Signing in ends the run that was going, as СТОП would: a file typed to its end and begun
// again, then a sign-in, and the lesson typed next is timed from its own first key.
TEST(SignIn, SigningInEndsTheRunThatWasGoing) {
    Judged f(2, 51);
    f.OpenText("ab");
    f.TypeText("ab");
    f.Type('a', 30'000);  // begun again; the learner then signs in
    f.SignInAs("Ivan");
    EXPECT_FALSE(f.form->run().running);
    ASSERT_EQ(f.memo.text, RussianCourse().Text(2));
    const double n = static_cast<double>(f.memo.text.size());
    f.TypeAll(100);
    // n keys have n - 1 gaps of 100 ms, so 301 characters give 301 × 600 / 300 = 602 a minute.
    // With the old run's 30 s counted in, the same text would give only 301.
    EXPECT_NEAR(f.form->run().speedCpm, n * 600.0 / (n - 1), 0.5);
    EXPECT_EQ(f.Ini().ReadString("Ivan.", "SpeedLesson2", ""), f.form->run().speedText);
    EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "Lesson", 0), 3);
}

TEST(Evaluation, AStoredLessonEditedMeanwhileJudgesTheLessonTyped) {
    Judged f(3, 51);
    // 60 lies beyond the course's last number, 54, and the form neither corrects it nor lets it
    // decide where the result is stored.
    TIniFile(f.settingsPath()).WriteInteger("Ivan.", "Lesson", 60);  // edited meanwhile
    f.TypeAll(100);
    EXPECT_NE(f.Ini().ReadString("Ivan.", "SpeedLesson3", "none"), "none");
    EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "Lesson", 0), 60) << "moved only from the lesson typed";
    EXPECT_FALSE(f.form->run().running);
}

}  // namespace
