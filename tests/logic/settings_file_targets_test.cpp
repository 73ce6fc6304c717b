// The settings file where it is not a plain file in a folder of one's own: a lock held
// elsewhere, a symbolic link, a FIFO or a device in its place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "fakes/form_fixture.h"
#include "fakes/temp_dir.h"
#include "profiles/settings_file.h"

namespace {

// An exclusive lock on a folder, as another process holding the settings lock has it.
class HeldLock {
  public:
    explicit HeldLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~HeldLock() { ::close(fd_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    void Release() { ::flock(fd_, LOCK_UN); }

  private:
    int fd_;
};

TEST(SettingsLock, AWriteWaitsForALockHeldElsewhereOnlyAsLongAsItsPauseAllows) {
    TempDir dir;
    const std::string path = dir / "t.ini";
    WriteFile(path, "[ROOT]\nfirst=1\n");
    HeldLock held(dir.path());
    int pauses = 0;
    TIniFile ini(path, [&](int tries) {
        EXPECT_EQ(tries, ++pauses);
        return tries < 3;
    });
    try {
        ini.WriteInteger("ROOT", "Top", 7);
        FAIL() << "written under another's lock";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(ReadFile(path), "[ROOT]\nfirst=1\n");
    EXPECT_EQ(ini.ReadInteger("ROOT", "first", 0), 1) << "reads never wait";

    // The lock let go during a pause: the write goes through at the next try.
    pauses = 0;
    TIniFile patient(path, [&](int) {
        ++pauses;
        held.Release();
        return true;
    });
    patient.WriteInteger("ROOT", "Top", 7);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(ReadFile(path), "[ROOT]\nfirst=1\nTop=7\n");
}

// Whatever stands in the settings file's place, it is never waited on, read or replaced, and
// the window refuses to start on it with a message saying why.
TEST(SettingsTargets, SomethingOtherThanAFileIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> make;
        mode_t kind;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, S_IFIFO},
        {"a folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0700) == 0; }, S_IFDIR},
        {"a device",
         [](const std::string& p) {
             return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         S_IFCHR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormFixture f;
        const std::string path = f.settingsPath();
        if (!c.make(path)) {
            ADD_FAILURE() << "cannot make " << c.name << " (tests run as root)";
            continue;
        }
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("ROOT", "first", 7), 7);
        EXPECT_TRUE(ini.ReadSection("ROOT").empty());
        EXPECT_THROW(ini.WriteInteger("ROOT", "first", 1), SettingsWriteError);
        const std::string refusal = SettingsFileRefusal(path);
        EXPECT_NE(refusal.find("«" + path + "» не обычный файл"), std::string::npos) << refusal;
        try {
            f.Start();
            ADD_FAILURE() << "the window started on " << c.name;
        } catch (const UserMessage& e) {
            EXPECT_EQ(std::string(e.what()), refusal);
        }
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.kind);
    }
    TempDir dir;
    EXPECT_EQ(SettingsFileRefusal(dir / "none.ini"), "") << "a missing file is made at need";
    WriteFile(dir / "t.ini", "");
    EXPECT_EQ(SettingsFileRefusal(dir / "t.ini"), "");
}

// Files in a folder, each with its mode, and no scratch file anywhere.
std::map<std::string, mode_t> FilesIn(const std::string& folder) {
    std::map<std::string, mode_t> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        files[e.path().filename().string()] = st.st_mode;
    }
    return files;
}

// Settings kept elsewhere through a link (a synced folder) go on changing there: the file the
// link names is replaced in its own folder, with its mode, and the link stays a link.
TEST(SettingsTargets, ALinkIsFollowedAndTheFileItNamesReplacedInItsOwnFolder) {
    struct Case {
        const char* name;
        std::string link;  // what the link holds; "T" stands for the target folder
        const char* target;
        bool targetExists;
    };
    const Case cases[] = {
        {"absolute", "T/real.ini", "real.ini", true},
        {"relative", "../synced/real.ini", "real.ini", true},
        {"to a link", "T/hop.ini", "real.ini", true},
        {"to nothing yet", "T/new.ini", "new.ini", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string program = dir / "program";
        const std::string synced = dir / "synced";
        std::filesystem::create_directory(program);
        std::filesystem::create_directory(synced);
        if (c.targetExists) {
            WriteFile(synced + "/real.ini", "[ROOT]\nfirst=1\n");
            ::chmod((synced + "/real.ini").c_str(), 0640);
        }
        ::symlink("real.ini", (synced + "/hop.ini").c_str());
        std::string link = c.link;
        if (link.rfind("T/", 0) == 0) link = synced + link.substr(1);
        const std::string path = program + "/tappalundo.ini";
        ASSERT_EQ(::symlink(link.c_str(), path.c_str()), 0);
        const auto programBefore = FilesIn(program);

        TIniFile ini(path);
        ini.WriteInteger("ROOT", "Top", 7);
        ini.WriteInteger("ROOT", "Left", 9);

        const std::string real = synced + "/" + c.target;
        EXPECT_EQ(ReadFile(real), std::string(c.targetExists ? "[ROOT]\nfirst=1\n" : "[ROOT]\n") +
                                      "Top=7\nLeft=9\n");
        EXPECT_EQ(ini.ReadInteger("ROOT", "Left", 0), 9);
        EXPECT_EQ(FilesIn(program), programBefore) << "the link stays a link, nothing beside it";
        const std::map<std::string, mode_t> expected = {
            {c.target, S_IFREG | (c.targetExists ? 0640 : 0600)}, {"hop.ini", S_IFLNK | 0777}};
        EXPECT_EQ(FilesIn(synced), expected);
    }
}

}  // namespace
