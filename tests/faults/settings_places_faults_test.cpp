// The settings file among other processes and other accounts: a lock another process keeps,
// folders shared with or owned by someone else, a disk that is full. Real processes; the accounts'
// cases need root, which drops to a throwaway uid in a child.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "fakes/form_fixture.h"
#include "history/sqlite_run_history.h"
#include "profiles/atomic_file.h"
#include "profiles/settings_file.h"
#include "profiles/settings_path.h"

namespace {

// A process that takes the folder's lock and keeps it until it is killed.
class LockHolder {
  public:
    explicit LockHolder(const std::string& folder) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            ::flock(fd, LOCK_EX);
            [[maybe_unused]] const auto n = ::write(ready[1], "x", 1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char c = 0;
        EXPECT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
    }
    ~LockHolder() { Stop(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    void Stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }

  private:
    pid_t pid_ = 0;
};

TEST(SettingsPlaces, ALockAnotherProcessKeepsHoldsAWriteUpOnlyAWhile) {
    TempDir dir;
    const std::string path = dir / "tappalundo.ini";
    WriteFile(path, "[ROOT]\nfirst=1\n");
    LockHolder holder(dir.path());
    TIniFile ini(path);
    EXPECT_THROW(ini.WriteInteger("ROOT", "Zoom", 125), SettingsWriteError);
    EXPECT_EQ(ini.ReadInteger("ROOT", "Zoom", 100), 100);
    holder.Stop();
    ini.WriteInteger("ROOT", "Zoom", 125);
    EXPECT_EQ(ini.ReadInteger("ROOT", "Zoom", 100), 125);
}

// Runs `body` in a child that has become the throwaway account `uid`; its exit code (0: all
// held), or -1 when it could not become that account.
int RunAs(uid_t uid, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) {
            ::_exit(100);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) return -1;
    return WEXITSTATUS(status);
}

constexpr uid_t kOther = 65533;  // the account that was first
constexpr uid_t kSecond = 65534;

// A folder the accounts reach: the test's own is root's alone.
void OpenToAll(const TempDir& dir) { ::chmod(dir.path().c_str(), 0755); }

// A folder in `dir` every account may write (1777), as a shared program folder is.
std::string SharedFolder(const TempDir& dir) {
    OpenToAll(dir);
    const std::string shared = dir / "shared";
    ::mkdir(shared.c_str(), 0777);
    ::chmod(shared.c_str(), 01777);
    return shared;
}

// A copy of the program in a folder every account may write (1777): the account that comes
// second keeps its own settings in its config folder, is told so once, and may write them.
TEST(SettingsPlaces, ASecondAccountInASharedProgramFolderKeepsItsOwnSettings) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to act as two accounts";
    TempDir dir;
    const std::string shared = SharedFolder(dir);
    const std::string theirs = shared + "/tappalundo.ini";
    WriteFile(theirs, "[ROOT]\nfirst=1\nDefault=Them.\n");
    ASSERT_EQ(::chown(theirs.c_str(), kOther, kOther), 0);
    ::chmod(theirs.c_str(), 0600);
    const std::string config = dir / "config";
    ::mkdir(config.c_str(), 0700);
    ASSERT_EQ(::chown(config.c_str(), kSecond, kSecond), 0);

    const int code = RunAs(kSecond, [&] {
        const SettingsPlace first = ChooseSettingsPlace(shared + "/tappalundo", config, "/none");
        if (first.path != config + "/tappalundo/tappalundo.ini") return 1;
        if (first.anothersFile != theirs || !first.copiedFrom.empty()) return 2;
        try {
            TIniFile(first.path).WriteInteger("ROOT", "first", 1);
        } catch (const SettingsWriteError&) {
            return 3;
        }
        const SettingsPlace next = ChooseSettingsPlace(shared + "/tappalundo", config, "/none");
        if (next.path != first.path) return 4;
        if (!next.anothersFile.empty()) return 5;  // told once
        // Their profiles are not taken over.
        return TIniFile(next.path).ReadString("ROOT", "Default", "") == "" ? 0 : 6;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadFile(theirs), "[ROOT]\nfirst=1\nDefault=Them.\n");
    // The account whose file it is goes on keeping it beside the program.
    EXPECT_EQ(RunAs(kOther,
                    [&] {
                        return ChooseSettingsPlace(shared + "/tappalundo", "/none", "/none").path ==
                                       theirs
                                   ? 0
                                   : 1;
                    }),
              0);
}

// A settings file that links into a folder this account may not write is reported as not
// written, never copied into the link's place.
TEST(SettingsPlaces, ALinkIntoAFolderThatCannotBeWrittenIsReportedNeverCopied) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to act as another account";
    TempDir dir;
    OpenToAll(dir);
    const std::string closed = dir / "closed";
    ::mkdir(closed.c_str(), 0755);
    WriteFile(closed + "/real.ini", "[ROOT]\nfirst=1\n");
    ::chmod((closed + "/real.ini").c_str(), 0644);
    const std::string mine = dir / "mine";
    ::mkdir(mine.c_str(), 0700);
    const std::string path = mine + "/tappalundo.ini";
    ::symlink((closed + "/real.ini").c_str(), path.c_str());
    ASSERT_EQ(::lchown(path.c_str(), kSecond, kSecond), 0);
    ASSERT_EQ(::chown(mine.c_str(), kSecond, kSecond), 0);

    EXPECT_EQ(RunAs(kSecond,
                    [&] {
                        TIniFile ini(path);
                        try {
                            ini.WriteInteger("ROOT", "Top", 7);
                            return 1;
                        } catch (const SettingsWriteError& e) {
                            return std::string(e.what()) == "Unable to write to " + path ? 0 : 2;
                        }
                    }),
              0);
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFile(closed + "/real.ini"), "[ROOT]\nfirst=1\n");
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(mine)) ++files;
    EXPECT_EQ(files, 1);
}

// Another account's link in a folder every account may write, pointing at this account's file:
// never followed (the kernel would not follow it either), so that file is never overwritten.
TEST(SettingsPlaces, AnotherAccountsLinkInASharedFolderIsNeverFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to act as two accounts";
    TempDir dir;
    const std::string shared = SharedFolder(dir);
    const std::string home = dir / "home";
    ::mkdir(home.c_str(), 0700);
    ASSERT_EQ(::chown(home.c_str(), kSecond, kSecond), 0);
    const std::string mine = home + "/mine.txt";
    WriteFile(mine, "my own\n");
    ASSERT_EQ(::chown(mine.c_str(), kSecond, kSecond), 0);
    const std::string path = shared + "/tappalundo.ini";
    ::symlink(mine.c_str(), path.c_str());
    ASSERT_EQ(::lchown(path.c_str(), kOther, kOther), 0);

    EXPECT_EQ(RunAs(kSecond,
                    [&] {
                        try {
                            TIniFile(path).WriteInteger("ROOT", "first", 1);
                            return 1;
                        } catch (const SettingsWriteError&) {
                        }
                        if (WriteExport(path, "csv")) return 2;
                        // The copy beside such a link keeps this account's settings apart.
                        const SettingsPlace place =
                            ChooseSettingsPlace(shared + "/tappalundo", home, "/none");
                        return place.path == home + "/tappalundo/tappalundo.ini" ? 0 : 3;
                    }),
              0);
    EXPECT_EQ(ReadFile(mine), "my own\n");
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A small file system of its own, filled to the last byte; unmounted at the end.
class FullDisk {
  public:
    FullDisk() : path_(dir_ / "disk") {
        ::mkdir(path_.c_str(), 0700);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount(path_.c_str());
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    bool mounted() const { return mounted_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    void Fill() {
        const int fd = ::open((*this / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    void Free() { ::unlink((*this / "filler").c_str()); }

  private:
    TempDir dir_;
    std::string path_;
    bool mounted_ = false;
};

// A lesson finished on a full disk is recorded, judged and shown; only its results in the
// settings are not written, which is said; with space again the next write lands.
TEST(SettingsPlaces, AFullDiskCostsAFinishedLessonOnlyItsStoredResults) {
    FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "needs root, to mount a small file system";
    const std::string path = disk / "tappalundo.ini";
    const std::string before =
        "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=3\nSpeedSetings=1\n";
    WriteFile(path, before);
    SqliteRunHistory runs(":memory:");
    FormFixture f;
    f.sharedSettings = path;
    f.history = &runs;
    f.Start();
    disk.Fill();
    const std::string text = f.memo.text;
    std::string raised;
    try {
        for (const char c : text) f.Type(static_cast<unsigned char>(c), 100);
    } catch (const SettingsWriteError& e) {
        raised = e.what();
    }
    EXPECT_EQ(raised, "Unable to write to " + path);
    ASSERT_EQ(runs.Runs("Ivan.", {}).size(), 1u);
    EXPECT_EQ(runs.Runs("Ivan.", {})[0].outcome, RunOutcome::kPassed);
    ASSERT_FALSE(f.dialogs.messages.empty());
    EXPECT_EQ(f.dialogs.messages.back().rfind("Хорошо: Поздравляю", 0), 0u);
    EXPECT_EQ(ReadFile(path), before);
    disk.Free();
    f.form->SaveWindowPosition();
    EXPECT_EQ(TIniFile(path).ReadInteger("ROOT", "Top", 0), f.window.top);
}

}  // namespace
