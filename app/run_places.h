#pragma once

#include <string>

#include "history/sqlite_run_history.h"

// Where finished runs go, as the settings and the file system say: the class server named in
// the settings (none: no class, and no outbox), and how the history beside them is kept.
struct RunPlaces {
    std::string classServer;  // a libpq connection string or "service=NAME"; "" for none
    HistoryOptions history;
};

// For the settings file at `settingsPath` and its history at `historyPath`. A settings file
// that cannot be read names no class server (the window says why when it reads it).
RunPlaces RunPlacesFor(const std::string& settingsPath, const std::string& historyPath);
