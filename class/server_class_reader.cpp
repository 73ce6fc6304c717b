/*
 * Passes each call on to a query function over one shared connection, under a mutex held for the
 * whole call.
 */
#include "class/server_class_reader.h"

#include "class/class_teacher.h"

ServerClassReader::ServerClassReader(std::string conninfo) : conninfo_(std::move(conninfo)) {}

ServerClassReader::~ServerClassReader() = default;

// Call only with mutex_ held. A broken connection is dropped before a new one is made.
ClassConnection& ServerClassReader::Connection() {
    if (connection_ && !connection_->Up()) connection_.reset();
    if (!connection_) connection_ = std::make_unique<ClassConnection>(conninfo_);
    return *connection_;
}

bool ServerClassReader::TeachesClass() {
    const std::lock_guard lock(mutex_);
    // The leading :: picks the free function; without it the name would find this member.
    return ::TeachesClass(Connection());
}

std::vector<ClassReportRow> ServerClassReader::Report(std::int64_t now) {
    const std::lock_guard lock(mutex_);
    return ReadClassReport(Connection(), now);
}

std::vector<OutgoingRun> ServerClassReader::LearnersRuns(const std::string& learner) {
    const std::lock_guard lock(mutex_);
    return ReadLearnersRuns(Connection(), learner);
}
