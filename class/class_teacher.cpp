#include "class/class_teacher.h"

#include "class/stored_runs.h"

namespace {

// to_regrole gives nothing for a role that is not there, so a server the administrator has not
// set up answers false rather than failing.
constexpr const char* kTeaches = R"sql(
SELECT to_regrole('tappalundo_teacher') IS NOT NULL
   AND pg_has_role(current_user, to_regrole('tappalundo_teacher'), 'MEMBER')
   AND EXISTS (SELECT FROM pg_auth_members mark
               WHERE mark.roleid = to_regrole('tappalundo_class')
                 AND pg_has_role(current_user, mark.member, 'MEMBER')))sql";

}  // namespace

bool TeachesClass(ClassConnection& connection) {
    return connection.Exec(kTeaches).Text(0, 0) == "t";
}

std::vector<OutgoingRun> ReadLearnersRuns(ClassConnection& connection, const std::string& learner) {
    return ReadStoredRuns(connection, "learner = $1", {Text(learner)});
}
