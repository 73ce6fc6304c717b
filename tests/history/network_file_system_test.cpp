// Where the history lies: on a network file system it is kept without WAL.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fakes/temp_dir.h"
#include "history/network_file_system.h"
#include "history/sqlite_db.h"
#include "history/sqlite_run_history.h"

namespace {

TEST(NetworkFileSystem, TheSharedKindsAreKnownByTheirTypes) {
    struct Case {
        const char* name;
        unsigned long type;
        bool network;
    };
    for (const Case c :
         {Case{"nfs", 0x6969, true}, Case{"smb", 0x517B, true}, Case{"cifs", 0xFF534D42, true},
          Case{"smb2", 0xFE534D42, true}, Case{"fuse", 0x65735546, true},
          Case{"9p", 0x01021997, true}, Case{"afs", 0x5346414F, true}, Case{"ext4", 0xEF53, false},
          Case{"tmpfs", 0x01021994, false}, Case{"btrfs", 0x9123683E, false},
          Case{"xfs", 0x58465342, false}, Case{"overlay", 0x794C7630, false}}) {
        EXPECT_EQ(IsNetworkFileSystemType(c.type), c.network) << c.name;
    }
}

// The environment says so in one place, for a path that exists and one not made yet.
TEST(NetworkFileSystem, TheEnvironmentCanSayWhatTheCheckWouldNot) {
    TempDir dir;
    for (const std::string& path : {std::string(dir / "x"), dir / "not/made/yet.sqlite"}) {
        ::setenv("TAPPALUNDO_NETWORK_FS", "1", 1);
        EXPECT_TRUE(OnNetworkFileSystem(path)) << path;
        ::setenv("TAPPALUNDO_NETWORK_FS", "0", 1);
        EXPECT_FALSE(OnNetworkFileSystem(path)) << path;
    }
    ::unsetenv("TAPPALUNDO_NETWORK_FS");
}

// A history begun in WAL mode on a local disk, then opened from a network home: out of WAL,
// its log folded in; back on a local disk, in WAL again.
TEST(NetworkFileSystem, AHistoryThereIsKeptWithARollbackJournal) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    const auto mode = [&path] { return SqliteDb(path).QueryText("PRAGMA journal_mode"); };
    { SqliteRunHistory local(path); }
    EXPECT_EQ(mode(), "wal");
    {
        SqliteRunHistory shared(path, {.networkFileSystem = true});
        EXPECT_EQ(mode(), "delete");
        EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
        EXPECT_EQ(SqliteDb(path).QueryInt("PRAGMA synchronous"), 2) << "FULL: a commit is synced";
    }
    const OpenedHistory opened = OpenRunHistory(dir / "new.sqlite", 0, HistoryOpening::kAsFound,
                                                {.networkFileSystem = true});
    ASSERT_NE(opened.history, nullptr);
    EXPECT_EQ(SqliteDb(dir / "new.sqlite").QueryText("PRAGMA journal_mode"), "delete");
    { SqliteRunHistory local(path); }
    EXPECT_EQ(mode(), "wal");
}

}  // namespace
