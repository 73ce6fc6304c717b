#pragma once

#include <string>
#include <vector>

#include "class/class_connection.h"
#include "history/run_upload.h"

// Whether the connected role teaches a class: it is a member of tappalundo_teacher and of a
// class (a group role that is a member of tappalundo_class), as the report finds the classes it
// may see. False on a server without the class store's roles. Throws ClassError.
bool TeachesClass(ClassConnection& connection);

// The runs of the learner role `learner` the connected role may read (a teacher: when the
// learner is in a class they teach), oldest first, as they were sent. Throws ClassError.
std::vector<OutgoingRun> ReadLearnersRuns(ClassConnection& connection, const std::string& learner);
