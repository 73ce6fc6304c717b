#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "history/run_upload.h"

// The runs the local history keeps for the class server until it has them, and the runs the
// server gives back. Each call is a transaction of its own; failures throw HistoryError.
class RunOutbox {
  public:
    virtual ~RunOutbox() = default;

    // The oldest `most` runs waiting to be sent, in the order they were recorded.
    virtual std::vector<OutgoingRun> WaitingRuns(std::size_t most) = 0;
    virtual std::size_t WaitingCount() = 0;
    // The server has these runs: they wait no longer.
    virtual void MarkSent(const std::vector<std::string>& ids) = 0;
    // Adds, under `profileKey`, those of the server's runs this history does not hold yet (by
    // id), none of them to be sent; gives how many were added.
    virtual std::size_t AddFromServer(std::string_view profileKey,
                                      const std::vector<OutgoingRun>& runs) = 0;
};
