#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "history/run_record.h"
#include "history/run_sink.h"

// A finished run as the history keeps it.
struct FinishedRun {
    RunRecord record;
    std::vector<RunFigures> figures;
};

// The runs of this copy of the program that wait to be recorded, kept beside the history in a
// file of its own ("<history>.waiting-<pid>-<time>"), so that a restart or a crash does not lose
// them. The copy holds a lock on its file while it runs: another copy takes a file over only
// when no one holds it. The file grows by whole records, each with its checksum, so one cut
// short by a crash loses only the record being written; each run recorded is marked in it at
// once (a crash between the two may record that one run twice), and it goes once all are.
class WaitingRunsFile {
  public:
    explicit WaitingRunsFile(std::string historyPath);
    ~WaitingRunsFile();
    WaitingRunsFile(const WaitingRunsFile&) = delete;
    WaitingRunsFile& operator=(const WaitingRunsFile&) = delete;

    // Keeps `run` after those kept before; false when it cannot be written (the disk is full):
    // it then waits in memory alone.
    bool Add(const FinishedRun& run);
    // The first `count` runs kept are recorded now; once all are, the file goes.
    void Recorded(std::size_t count);

    // Records into `history` the runs that copies no longer running left in their files, file
    // by file, removing each file once its runs are in; gives how many were recorded. Throws
    // HistoryError, and what was recorded by then stays recorded (and is not kept again).
    std::size_t RecordLeftBehind(RunSink& history);

  private:
    // Makes this copy's file and locks it.
    bool Open();

    std::string historyPath_;
    std::string path_;  // this copy's file, once made
    int fd_ = -1;
    std::size_t kept_ = 0;      // runs in the file
    std::size_t recorded_ = 0;  // of them, recorded
    int made_ = 0;              // files this copy has made, for their names
};

// The records of a waiting file's bytes, for tests: the runs not yet recorded, in order.
std::vector<FinishedRun> WaitingRunsOf(const std::string& bytes);
