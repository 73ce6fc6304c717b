#pragma once

#include <memory>
#include <string>
#include <vector>

#include "history/run_upload.h"
#include "history/sqlite_run_history.h"

// A learner's runs from the class server in a history of their own, held in memory, so that the
// statistics window reads them as it reads a profile's: every run under the one profile key
// LearnerProfileKey gives. Dated runs are recorded with their figures; undated (imported) ones
// are brought in as old results of the course the first of them names, as a profile's are once.
std::unique_ptr<SqliteRunHistory> LearnerHistory(const std::vector<OutgoingRun>& runs,
                                                 const std::string& profileKey);

// The profile key the learner's history is kept under: the role's name whole, as the window
// shows everything before a key's first "." (a "." in the name becomes a one-dot leader).
std::string LearnerProfileKey(const std::string& learner);
