/*
 * Starts the form against fake controls and a settings file, and checks what the first start,
 * later starts and exit do to them. FormFixture holds the fakes and the path; settings must be
 * written before Start, which reads them. Results are then read from the fakes, the form and the
 * file.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/welcome_text.h"
#include "fakes/form_fixture.h"
#include "profiles/settings_file.h"

using namespace std::string_literals;

namespace {

TEST(Startup, FirstStartShowsTheWelcomeTextAndRecordsIt) {
    FormFixture f;
    TForm1& form = f.Start();
    EXPECT_EQ(f.memo.fontSize, 8);
    EXPECT_EQ(f.memo.text.substr(0, 11), W("Здравствуй "));
    EXPECT_EQ(f.memo.LineCount(), 6);
    EXPECT_EQ(f.memo.caret, 1);
    EXPECT_EQ(WelcomeText().size(), 594u);
    // The recorded flag is what a later start finds, and with it the memo stays empty.
    EXPECT_EQ(TIniFile(f.settingsPath()).ReadInteger("ROOT", "first", 0), 1);
    EXPECT_EQ(f.window.top, 50);
    EXPECT_EQ(f.window.left, 50);
    EXPECT_EQ(form.userCount(), 0);
    EXPECT_EQ(form.errors().maxErrorPercent(), 30);
    EXPECT_EQ(form.pacer().minSpeed(), 50);
    EXPECT_EQ(f.scrollBar2.Position(), 30);
    EXPECT_EQ(f.scrollBar1.Position(), 0);
    EXPECT_FALSE(f.stop.enabled);
    // Nobody is registered: the welcome text cannot be typed.
    f.Type('x');
    EXPECT_FALSE(form.run().running);
    EXPECT_EQ(f.sound.beeps, 0);
}

TEST(Startup, LaterStartRestoresThePositionAndShowsNoText) {
    FormFixture f;
    // Top=0x20 is read as hex and gives 32, while Left=abc is no number and falls back to 50.
    WriteFile(f.settingsPath(), "[ROOT]\nfirst=1\nTop=0x20\nLeft=abc\nintAllUser=3\n");
    TForm1& form = f.Start();
    EXPECT_TRUE(f.memo.text.empty());
    EXPECT_EQ(f.window.top, 32);
    EXPECT_EQ(f.window.left, 50);
    EXPECT_EQ(form.userCount(), 3);
    f.window.top = 120;
    f.window.left = 340;
    form.SaveWindowPosition();
    TIniFile ini(f.settingsPath());
    EXPECT_EQ(ini.ReadInteger("ROOT", "Top", 0), 120);
    EXPECT_EQ(ini.ReadInteger("ROOT", "Left", 0), 340);
    // Saving the position must leave the other keys of the section as they were.
    EXPECT_EQ(ini.ReadInteger("ROOT", "intAllUser", 0), 3);
}

TEST(Startup, ARefusedFirstWriteStopsTheStart) {
    FormFixture f;
    // A regular file stands where the folder should be, so the constructor's first write fails and
    // its exception reaches the caller.
    WriteFile(f.dir / "file", "");
    EXPECT_THROW(TForm1(f.Controls(f.dir / "file/t.ini")), SettingsWriteError);
}

TEST(Startup, ExitAnimatesOnlyOnNewerSystems) {
    for (const int version : {4, 5, 6}) {
        FormFixture f;
        f.winMajorVersion = version;
        f.Start().N2Click();
        EXPECT_TRUE(f.window.terminated);
        EXPECT_EQ(f.window.animatedFor.has_value(), version > 4) << version;
        // With no animation value_or supplies 100 and this passes, so it checks the duration only
        // for versions 5 and 6.
        EXPECT_EQ(f.window.animatedFor.value_or(100), 100);
    }
}

TEST(Startup, AboutShowsTheBox) {
    FormFixture f;
    f.Start().about1Click();
    EXPECT_EQ(f.dialogs.aboutShown, 1);
}

}  // namespace
