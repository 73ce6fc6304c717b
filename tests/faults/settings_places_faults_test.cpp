// The settings file among other processes and other accounts: a lock another process keeps,
// folders shared with or owned by someone else. Real processes; the accounts' cases need root,
// which drops to a throwaway uid in a child.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "fakes/temp_dir.h"
#include "profiles/settings_file.h"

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

}  // namespace
