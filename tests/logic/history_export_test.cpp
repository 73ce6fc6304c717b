// Where --export-history writes: into what cannot be replaced (a FIFO, a device, standard
// output), through a link to the file it names, and never a table pretending to be a history.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/command_line.h"
#include "fakes/courses.h"
#include "fakes/temp_dir.h"
#include "history/history_csv.h"
#include "history/sqlite_run_history.h"
#include "lessons/course.h"

namespace {

// A start profile with one run in its history.
struct Export {
    TempDir dir;
    SqliteRunHistory history{":memory:"};
    std::string settings = dir / "tappalundo.ini";
    Export() {
        WriteFile(settings, "[ROOT]\nfirst=1\nDefault=Anna.\n[Anna.]\nLesson=2\n");
        RunRecord run;
        run.finishedAt = 1'765'800'000;
        run.profileKey = "Anna.";
        run.source = {SourceKind::kLesson, RussianCourse().Name(), 1, {}};
        run.characters = 400;
        run.durationMs = 120'000;
        run.speedCpm = 200;
        run.outcome = RunOutcome::kPassed;
        history.Record(run, {});
    }
    std::string Csv() const { return HistoryCsv(history, "Anna."); }
    std::string To(const std::string& path) {
        return ExportHistory(settings, &history, RussianCourse(), path);
    }
};

mode_t KindOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// What was written to standard output while `body` ran (at most a pipe's buffer).
std::string StandardOutputOf(const std::function<void()>& body) {
    int pipe[2];
    EXPECT_EQ(::pipe2(pipe, O_NONBLOCK), 0);
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(pipe[1], STDOUT_FILENO);
    body();
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(pipe[1]);
    std::string out(65536, '\0');
    const auto n = ::read(pipe[0], out.data(), out.size());
    ::close(pipe[0]);
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

TEST(HistoryExport, WhatCannotBeReplacedIsWrittenInto) {
    {
        Export e;  // a FIFO, with its reader
        const std::string fifo = e.dir / "fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        EXPECT_EQ(e.To(fifo), "");
        EXPECT_EQ(KindOf(fifo), S_IFIFO);
        std::string got(65536, '\0');
        const auto n = ::read(reader, got.data(), got.size());
        got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        EXPECT_EQ(got, e.Csv());
        ::close(reader);
    }
    {
        Export e;  // a device: one like /dev/null, made here
        const std::string device = e.dir / "null";
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << "tests run as root";
        EXPECT_EQ(e.To(device), "");
        EXPECT_EQ(KindOf(device), S_IFCHR);
    }
    // Standard output: "-", its /proc name, a link to /dev/stdout.
    for (const char* name : {"-", "/proc/self/fd/1", "link"}) {
        SCOPED_TRACE(name);
        Export e;
        const auto here = std::filesystem::current_path();
        std::filesystem::current_path(e.dir.path());
        ::symlink("/dev/stdout", "link");
        std::string result = "not run";
        const std::string out = StandardOutputOf([&] { result = e.To(name); });
        EXPECT_EQ(result, "");
        EXPECT_EQ(out, e.Csv());
        EXPECT_FALSE(std::filesystem::exists("-")) << "no file named \"-\"";
        EXPECT_EQ(KindOf("link"), S_IFLNK);
        std::filesystem::current_path(here);
    }
}

// A link is written through: the file it names is replaced in its own folder, keeping its mode;
// a new file is the owner's alone whatever the umask.
TEST(HistoryExport, ALinkIsWrittenThroughAndANewFileIsTheOwnersAlone) {
    Export e;
    const std::string other = e.dir / "other";
    std::filesystem::create_directory(other);
    WriteFile(other + "/kept.csv", "old");
    ::chmod((other + "/kept.csv").c_str(), 0640);
    ::symlink("other/kept.csv", (e.dir / "kept.csv").c_str());
    ::symlink((other + "/new.csv").c_str(), (e.dir / "new.csv").c_str());
    const mode_t umask = ::umask(0);
    EXPECT_EQ(e.To(e.dir / "kept.csv"), "");
    EXPECT_EQ(e.To(e.dir / "new.csv"), "");
    EXPECT_EQ(e.To(e.dir / "plain.csv"), "");
    ::umask(umask);
    EXPECT_EQ(KindOf(e.dir / "kept.csv"), S_IFLNK);
    EXPECT_EQ(KindOf(e.dir / "new.csv"), S_IFLNK);
    EXPECT_EQ(ReadFile(other + "/kept.csv"), e.Csv());
    EXPECT_EQ(ReadFile(other + "/new.csv"), e.Csv());
    EXPECT_EQ(ModeOf(other + "/kept.csv"), 0640u);
    EXPECT_EQ(ModeOf(other + "/new.csv"), 0600u);
    EXPECT_EQ(ModeOf(e.dir / "plain.csv"), 0600u);
    int files = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(other)) ++files;
    EXPECT_EQ(files, 2) << "no scratch file left";
}

// No history, or settings that are no file: a message and nothing written, never an empty
// table that passes for a history without runs.
TEST(HistoryExport, WithoutAHistoryOrASettingsFileNothingIsWritten) {
    Export e;
    const std::string noHistory = ExportHistory(e.settings, nullptr, RussianCourse(), e.dir / "a");
    EXPECT_NE(noHistory.find("История занятий недоступна"), std::string::npos) << noHistory;
    EXPECT_FALSE(std::filesystem::exists(e.dir / "a"));

    const std::string fifo = e.dir / "fifo.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string refused = ExportHistory(fifo, &e.history, RussianCourse(), e.dir / "b");
    EXPECT_NE(refused.find("не обычный файл"), std::string::npos) << refused;
    EXPECT_FALSE(std::filesystem::exists(e.dir / "b"));
    EXPECT_EQ(KindOf(fifo), S_IFIFO);
}

}  // namespace
