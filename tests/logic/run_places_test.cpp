// What the settings and the file system say of where finished runs go.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/run_places.h"
#include "fakes/temp_dir.h"

namespace {

// Writes a small settings file into a fresh temporary folder for each case, sets the environment
// variable, then compares what RunPlacesFor derives from the two.
TEST(RunPlaces, AClassServerInTheSettingsBringsTheOutboxAndANetworkHomeTheRollbackJournal) {
    struct Case {
        const char* settings;
        const char* networkFs;  // TAPPALUNDO_NETWORK_FS
        const char* server;
        bool outbox;
        bool network;
    };
    // The server text itself contains "=", so only the first one on the line ends the key:
    // "ClassServer=service=class7" gives "service=class7". An empty value counts like a missing
    // key, with no outbox.
    const Case cases[] = {
        {"[ROOT]\nfirst=1\n", "0", "", false, false},
        {"[ROOT]\nClassServer=service=class7\n", "0", "service=class7", true, false},
        {"[ROOT]\nClassServer=host=lab dbname=typing\n", "1", "host=lab dbname=typing", true, true},
        {"[ROOT]\nClassServer=\n", "1", "", false, true},
    };
    // The variable outlives an iteration, so each case overwrites it before RunPlacesFor is
    // called.
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir / "tappalundo.ini", c.settings);
        ::setenv("TAPPALUNDO_NETWORK_FS", c.networkFs, 1);
        const RunPlaces places =
            RunPlacesFor(dir / "tappalundo.ini", dir / ".tappalundo-history/tappalundo.sqlite");
        EXPECT_EQ(places.classServer, c.server) << c.settings;
        EXPECT_EQ(places.history.outbox, c.outbox) << c.settings;
        EXPECT_EQ(places.history.networkFileSystem, c.network) << c.settings;
    }
    ::unsetenv("TAPPALUNDO_NETWORK_FS");
}

}  // namespace
