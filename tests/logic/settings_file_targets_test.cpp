// The settings file where it is not a plain file in a folder of one's own: a lock held
// elsewhere, a symbolic link, a FIFO or a device in its place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

}  // namespace
