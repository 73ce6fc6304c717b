#pragma once

#include <string>
#include <vector>

#include "class/class_connection.h"
#include "history/run_upload.h"

// The runs in tappalundo.runs that `condition` (an SQL condition on the table's columns, its
// values as parameters $1, $2 … in `params`) picks, as they were sent, oldest first; a row
// whose values cannot be read is left out. What the row-level security lets the connected
// role read is all it can find: a learner their own runs, a teacher those of their classes.
// Throws ClassError.
std::vector<OutgoingRun> ReadStoredRuns(ClassConnection& connection, const std::string& condition,
                                        const std::vector<ClassConnection::Param>& params = {});
