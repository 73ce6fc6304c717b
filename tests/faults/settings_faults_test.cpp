// The settings file under faults: writers killed at random moments, copies of the program
// writing at once, files that are damaged, huge or not writable. These tests use real
// processes and real time, within a few seconds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "fakes/courses.h"
#include "fakes/form_fixture.h"
#include "profiles/profile_key.h"
#include "profiles/settings_file.h"
#include "profiles/settings_path.h"

namespace {

// `word` followed by `n`: appended to the word, since GCC 12 at -O2 takes "k" + std::to_string(n)
// for an overlapping copy (a false -Wrestrict).
std::string Numbered(const char* word, int n) {
    return std::string(word).append(std::to_string(n));
}

constexpr int kKeys = 5;

// A child rewrites the five keys endlessly, k0 to k4 with 1, then with 2 and so on, until SIGKILL
// stops it at a random moment. What it leaves on disk must be the state between two writes.
TEST(SettingsFaults, AWriterKilledAnywhereLeavesOldOrNewValuesNeverATornFile) {
    std::mt19937 random(20261215);  // fixed: a failure can be replayed
    for (int round = 0; round < 25; ++round) {
        TempDir dir;
        const std::string path = dir / "t.ini";
        // The child never writes to this section or comment, so a rewrite that loses them shows up
        // below.
        WriteFile(path, "; kept\n[Other]\nx=1\n");
        const pid_t child = ::fork();
        if (child == 0) {
            TIniFile ini(path);
            for (int i = 1;; ++i) {
                for (int k = 0; k < kKeys; ++k) ini.WriteInteger("S", Numbered("k", k), i);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(2000, 60000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // Each write happened whole: the keys hold i for the first ones and i - 1 after.
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("Other", "x", 0), 1);
        // Killed after writing k2 in pass 7, the child leaves 7, 7, 7, 6, 6. Killed in the first
        // pass it leaves keys unwritten, which read as the default 0 and fit the same rule: 1, 1,
        // 0, 0, 0.
        int previous = ini.ReadInteger("S", "k0", 0);
        const int first = previous;
        for (int k = 1; k < kKeys; ++k) {
            const int value = ini.ReadInteger("S", Numbered("k", k), 0);
            EXPECT_TRUE(value == previous || value == previous - 1) << round << " k" << k;
            previous = value;
        }
        EXPECT_GE(first - previous, 0);
        // The loop lets the value drop by one at each key, so 7, 6, 5, 5, 5 would pass it.
        // Comparing the first key with the last allows one drop in all.
        EXPECT_LE(first - previous, 1);
        EXPECT_EQ(ReadFile(path).substr(0, 7), "; kept\n");
        // A temporary file left by the killed writer goes with the next write.
        ini.WriteInteger("S", "after", 1);
        int files = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) {
            ++files;
        }
        EXPECT_EQ(files, 1) << round;
    }
}

// Two processes register twelve users each in one ini and pass a lesson for each of them. An
// update made from a stale copy of the file would lose a user, a result or a step of the counter.
TEST(SettingsFaults, TwoCopiesRegisteringAndJudgingAtOnceLoseNothing) {
    TempDir shared;
    const std::string path = shared / "tappalundo.ini";
    WriteFile(path, "[ROOT]\nfirst=1\nintAllUser=1\n[Seed.]\nLesson=1\n");
    constexpr int kUsers = 12;
    pid_t children[2];
    for (int copy = 0; copy < 2; ++copy) {
        children[copy] = ::fork();
        // The parent goes on to the next fork. A child falls through and ends in _exit, so it
        // neither forks again nor runs the checks after the loop.
        if (children[copy] != 0) continue;
        FormFixture f;
        // Start() would open the ini in the fixture's own folder, so the form is built here on the
        // shared path.
        f.form = std::make_unique<TForm1>(f.Controls(path));
        f.form->FormCreate();
        for (int u = 0; u < kUsers; ++u) {
            const std::string name = "C" + std::to_string(copy) + "U" + std::to_string(u);
            f.signIn.script.push_back({name, "", std::nullopt, true});
            f.dialogs.answers.push_back(IDialogs::Result::kOk);
            f.form->N3Click();
            // The lesson, typed fast enough to pass: its result is written too.
            for (const char c : f.memo.text) f.Type(static_cast<unsigned char>(c), 10);
        }
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    // A failed check inside a child reaches this process only through the exit code, and both
    // children must have ended before the file is read.
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TIniFile ini(path);
    // The seeded user plus 2 * 12 new ones make 25. Two copies raising the counter from the same
    // value would leave less.
    EXPECT_EQ(ini.ReadInteger("ROOT", "intAllUser", 0), 1 + 2 * kUsers);
    for (int copy = 0; copy < 2; ++copy) {
        for (int u = 0; u < kUsers; ++u) {
            const std::string key = "C" + std::to_string(copy) + "U" + std::to_string(u) + ".";
            EXPECT_EQ(ini.ReadInteger(key, "Lesson", 0), 2) << key;
            EXPECT_NE(ini.ReadString(key, "SpeedLesson1", ""), "") << key;
        }
    }
}

TEST(SettingsFaults, DamagedOrOddFilesStartWithDefaults) {
    // `top` is the window position expected after the start, 50 being the one for a file that
    // gives no usable Top.
    struct Case {
        const char* name;
        std::string content;
        int top;
        bool welcome;  // read as a first start
    };
    std::string garbage(4096, '\0');
    std::mt19937 random(7);
    for (char& c : garbage) c = static_cast<char>(random());
    // Among repeated keys and sections the first wins: 10, not 20 or 30. The row with a NUL passes
    // its length, 24, since a string built from the bare literal would end at the NUL. Its value
    // is not read as 9, so 50 holds.
    const Case cases[] = {
        {"binary garbage", garbage, 50, true},
        {"duplicates", "[ROOT]\nfirst=1\nTop=10\nTop=20\n[ROOT]\nTop=30\n", 10, false},
        {"mixed line ends", "[ROOT]\r\nfirst=1\nTop=70\r\n", 70, false},
        {"byte-order mark", "\xEF\xBB\xBF[ROOT]\nfirst=1\nTop=80\n", 80, false},
        {"no section", "first=1\nTop=5\n", 50, true},
        {"unterminated section header", "[ROOT\nfirst=1\n", 50, false},
        {"nul in a value", std::string("[ROOT]\nfirst=1\nTop=9\0 9\n", 24), 50, false},
    };
    for (const Case& c : cases) {
        FormFixture f;
        WriteFile(f.settingsPath(), c.content);
        f.Start();
        EXPECT_EQ(f.window.top, c.top) << c.name;
        // A font size of 8 is how a first start is recognised here, so it must appear in exactly
        // the rows marked welcome.
        EXPECT_EQ(f.memo.fontSize == 8, c.welcome) << c.name;
        f.form->SaveWindowPosition();
        EXPECT_EQ(TIniFile(f.settingsPath()).ReadInteger("ROOT", "first", 0), 1) << c.name;
    }
}

TEST(SettingsFaults, AFiftyMegabyteFileIsReadAndWritten) {
    FormFixture f;
    std::string big = "[ROOT]\nfirst=1\nTop=33\n";
    const std::string filler = "[Filler]\n" + std::string(1000, 'x') + "=1\n";
    while (big.size() < (50u << 20)) big += filler;
    WriteFile(f.settingsPath(), big);
    f.Start();
    EXPECT_EQ(f.window.top, 33);
    f.window.top = 44;
    f.form->SaveWindowPosition();
    EXPECT_EQ(TIniFile(f.settingsPath()).ReadInteger("ROOT", "Top", 0), 44);
    // 44 takes as many digits as 33, so the file grows only by the new line Left=50 with its line
    // end, 8 bytes.
    EXPECT_EQ(std::filesystem::file_size(f.settingsPath()), big.size() + 8)
        << "only Left=50 was added";
}

TEST(SettingsFaults, AFileThatMayNotBeWrittenGivesAClearErrorAndStaysWhole) {
    TempDir dir;
    const std::string path = dir / "t.ini";
    WriteFile(path, "[ROOT]\nfirst=1\n");
    // mkdtemp made the folder 0700. With 0755 the child's user can enter and read, but not create
    // or replace files there.
    std::filesystem::permissions(
        dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                        std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                        std::filesystem::perms::others_exec);
    // Root may write anywhere: an unprivileged child tries instead.
    const pid_t child = ::fork();
    // The exit code tells the parent what happened: 0 for the expected error, 5 for another text,
    // 6 for a write that raised nothing.
    if (child == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Both calls need root, and without it the child ends with 3.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        TIniFile ini(path);
        if (ini.ReadInteger("ROOT", "first", 0) != 1) ::_exit(4);
        try {
            ini.WriteInteger("ROOT", "Top", 1);
        } catch (const SettingsWriteError& e) {
            ::_exit(std::string(e.what()) == "Unable to write to " + path ? 0 : 5);
        }
        ::_exit(6);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(path), "[ROOT]\nfirst=1\n");
}

TEST(SettingsFaults, AReadOnlyProgramFolderHandsItsSettingsOverToTheConfigFolder) {
    TempDir dir;
    namespace fs = std::filesystem;
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir.path(), open);
    fs::create_directory(dir / "bin");
    const std::string kept = "[ROOT]\nfirst=1\nintAllUser=1\n[Anna.]\nLesson=7\n";
    WriteFile(dir / "bin/tappalundo.ini", kept);
    fs::permissions(dir / "bin", fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory(dir / "home");
    // The child's user must own the home, or it could not create .config in it.
    ASSERT_EQ(::chown((dir / "home").c_str(), 65534, 65534), 0);
    // Root may write anywhere: an unprivileged child starts the way a user would.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        // This start finds bin closed to writing, so it must pick the config folder and carry the
        // old ini over.
        const SettingsPlace first = ChooseSettingsPlace(dir / "bin/tappalundo", "", dir / "home");
        if (first.path != dir / "home/.config/tappalundo/tappalundo.ini") ::_exit(4);
        if (first.copiedFrom != dir / "bin/tappalundo.ini") ::_exit(5);
        TIniFile ini(first.path);
        if (ini.ReadInteger("Anna.", "Lesson", 0) != 7) ::_exit(6);
        // The copy now says 8 and the original 7, so copying again at the next start would show as
        // a 7 in the last check.
        ini.WriteInteger("Anna.", "Lesson", 8);
        // The next start uses the copy and says nothing more.
        const SettingsPlace next = ChooseSettingsPlace(dir / "bin/tappalundo", "", dir / "home");
        if (next.path != first.path || !next.copiedFrom.empty()) ::_exit(7);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(dir / "bin/tappalundo.ini"), kept);
    EXPECT_EQ(
        TIniFile(dir / "home/.config/tappalundo/tappalundo.ini").ReadInteger("Anna.", "Lesson", 0),
        8);
}

TEST(SettingsFaults, OddNamesAndPasswordsAreFoundAgainAfterARestart) {
    FormFixture f;
    WriteFile(f.settingsPath(), "[ROOT]\nfirst=1\n");
    f.Start();
    // Some names hold characters that mean something in an ini, some have blanks at the ends that
    // trimming would eat, and some are very long.
    const std::string names[] = {
        "a",
        std::string(255, 'n'),
        std::string(10000, 'L'),
        "x]y",
        "a=b",
        ";semi",
        "#hash",
        "50%",
        " lead",
        "trail ",
        "  both  ",
        "[section]",
        "tab\tin",
        "Ёжик",
    };
    const std::string passwords[] = {"", "p", std::string(10000, 'p'), "=][", "пароль"};
    std::vector<std::string> keys;
    // The stored lessons run 2, 3 and so on to 53, then 1, and round again. Profiles registered
    // one after the other thus get different lessons, and a mix-up shows.
    int lesson = 1;
    for (const auto& name : names) {
        for (const auto& password : passwords) {
            f.signIn.script.push_back({name, password, std::nullopt, true});
            f.dialogs.answers.push_back(IDialogs::Result::kOk);
            f.form->N3Click();
            keys.push_back(MakeProfileKey(name, password));
            // The file names the profile in Windows-1251.
            TIniFile(f.settingsPath())
                .WriteInteger(Utf8ToCp1251(keys.back()), "Lesson", lesson % 53 + 1);
            ++lesson;
        }
    }
    const int users = TIniFile(f.settingsPath()).ReadInteger("ROOT", "intAllUser", 0);
    // 14 names with 5 passwords each make 70 keys. Pairs that fell into one section would leave
    // the counter lower.
    EXPECT_EQ(users, static_cast<int>(keys.size()));

    // After a restart every profile is found, with its own lesson, and none is created anew.
    f.form.reset();
    f.Start();
    lesson = 1;
    std::size_t i = 0;
    for (const auto& name : names) {
        for (const auto& password : passwords) {
            f.signIn.script.push_back({name, password, std::nullopt, true});
            f.form->N3Click();
            // The key is built from the name and password, so the lesson text is checked too: it
            // shows that the stored section was found.
            EXPECT_EQ(f.form->currentProfile(), keys[i]);
            EXPECT_EQ(f.memo.text, RussianCourse().Text(lesson % 53 + 1)) << name.substr(0, 20);
            ++lesson;
            ++i;
        }
    }
    EXPECT_EQ(TIniFile(f.settingsPath()).ReadInteger("ROOT", "intAllUser", 0), users);
}

}  // namespace
