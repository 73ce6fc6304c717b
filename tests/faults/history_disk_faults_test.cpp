// The run history where disks fill and modes change: a disk of its own that runs full, and a
// file made read-only and writable again, by a learner who is not root.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "fakes/courses.h"
#include "fakes/form_fixture.h"
#include "history/history_builders.h"
#include "history/lazy_run_history.h"
#include "history/sqlite_db.h"
#include "history/sqlite_run_history.h"
#include "history/waiting_runs.h"
#include "profiles/private_files.h"

namespace {

constexpr std::int64_t kT0 = 1'796'000'000;

// A 4 MB file system of its own on `folder` (root only), taken away at the end.
class SmallDisk {
  public:
    explicit SmallDisk(const std::string& folder) : folder_(folder) {
        std::filesystem::create_directory(folder);
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=4m,mode=0700") == 0;
        if (!mounted_) error_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }

    // Fills what is left with one file, whose path is given.
    std::string Fill() const {
        const std::string path = folder_ + "/filler";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        const std::string block(512, 'x');
        while (std::fwrite(block.data(), 1, block.size(), file) == block.size() &&
               std::fflush(file) == 0) {
        }
        std::fclose(file);
        return path;
    }

  private:
    std::string folder_;
    bool mounted_ = false;
    std::string error_;
};

// Six lessons typed on a disk that runs full after the first, then space freed, and the next
// lesson typed or the window closed; `lessons`: how many runs there are then.
void TypeOnAFullDisk(const std::string& folder, bool closeWhenFreed, int lessons) {
    SmallDisk disk(folder);
    if (!disk.mounted()) GTEST_SKIP() << "not run: a tmpfs could not be mounted: " << disk.error();
    const std::string path = folder + "/.tappalundo-history/tappalundo.sqlite";
    {
        const OpenedHistory before = OpenRunHistory(path, kT0);
        for (int i = 0; i < 50; ++i) {
            before.history->Record(LessonRun("Old.", 1, kT0 + i, 100, 1, RunOutcome::kPassed),
                                   Typing(RussianCourse().Text(1), 150));
        }
    }
    LazyRunHistory history([&](HistoryOpening how) { return OpenRunHistory(path, kT0, how); }, {});
    WaitingRunsFile waiting(path);  // on the full disk too
    FormFixture f;
    f.history = &history;
    f.waitingRuns = &waiting;
    WriteFile(f.settingsPath(),
              "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=1\nSpeedSetings=1\n");
    f.Start();
    f.TypeText(std::string(f.memo.text));  // lesson 1, recorded

    const std::string filler = disk.Fill();
    for (int lesson = 2; lesson <= 6; ++lesson) {
        ASSERT_EQ(f.memo.text, RussianCourse().Text(lesson));
        f.TypeText(std::string(f.memo.text));
    }
    const auto told = [&f](const std::string& start) {
        int n = 0;
        for (const std::string& m : f.dialogs.messages) n += m.rfind(start, 0) == 0;
        return n;
    };
    EXPECT_EQ(told("Диск заполнен: "), 1) << "told once";

    std::filesystem::remove(filler);
    if (closeWhenFreed) {
        f.form.reset();
    } else {
        f.TypeText(std::string(f.memo.text));  // lesson 7
        EXPECT_EQ(told("История снова доступна: все отложенные занятия (5) записаны в неё."), 1);
    }

    const SqliteRunHistory after(path);
    EXPECT_EQ(after.Runs("Old.", {}).size(), 50u);
    const std::vector<RunRecord> runs = after.Runs("Ivan.", {});
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(lessons));
    for (int lesson = 1; lesson <= lessons; ++lesson) {
        EXPECT_EQ(runs[static_cast<std::size_t>(lesson - 1)].source.lesson, lesson);
    }
    EXPECT_EQ(SqliteDb(path).QueryText("PRAGMA integrity_check"), "ok");
    for (const auto& entry : std::filesystem::directory_iterator(ParentFolder(path))) {
        EXPECT_EQ(entry.path().string().find(".waiting-"), std::string::npos) << entry.path();
    }
}

// Lessons typed on a full disk are each judged as ever, the learner hears once that the
// history cannot take them, and once space is back every one is recorded, at the next run's
// end or when the window closes, with the runs stored before untouched.
TEST(HistoryDiskFaults, RunsTypedOnAFullDiskAreAllRecordedOnceSpaceIsBack) {
    if (::geteuid() != 0) GTEST_SKIP() << "not run: mounting a 3 MB tmpfs needs root";
    TempDir dir;
    {
        SCOPED_TRACE("the next lesson typed");
        TypeOnAFullDisk(dir / "typed", false, 7);
    }
    {
        SCOPED_TRACE("the window closed");
        TypeOnAFullDisk(dir / "closed", true, 6);
    }
}

// Runs `steps` in a child process as a learner who is not root (root may write a read-only
// file, and SQLite would not refuse it); its exit code, 0 when all went well.
template <typename Steps>
int AsLearner(const std::string& folder, Steps steps) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 && ::chown(folder.c_str(), kNobody, kNobody) != 0) return 3;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(4);
        }
        try {
            steps();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A history file made read-only while the program read it, and writable again: SQLite's log
// and its index, made read-only with it, must not refuse every later run.
TEST(HistoryDiskFaults, AHistoryMadeWritableAgainTakesRunsAgain) {
    TempDir dir;
    const std::string path = dir / "tappalundo.sqlite";
    const int code = AsLearner(dir.path(), [&] {
        OpenRunHistory(path, kT0).history->Record(
            LessonRun("Ivan.", 1, kT0, 100, 1, RunOutcome::kPassed), Typing("ab", 100));
        ::chmod(path.c_str(), 0400);
        {
            const OpenedHistory readOnly = OpenRunHistory(path, kT0);
            if (readOnly.history == nullptr) throw std::runtime_error(readOnly.message);
            readOnly.history->Runs("Ivan.", {});
        }
        ::chmod(path.c_str(), 0600);
        const OpenedHistory again = OpenRunHistory(path, kT0);
        if (again.history == nullptr) throw std::runtime_error(again.message);
        again.history->Record(LessonRun("Ivan.", 2, kT0 + 1, 100, 1, RunOutcome::kPassed),
                              Typing("ab", 100));
        if (again.history->Runs("Ivan.", {}).size() != 2) throw std::runtime_error("runs lost");
    });
    EXPECT_EQ(code, 0);
}

}  // namespace
