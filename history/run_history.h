#pragma once

#include <string_view>
#include <vector>

#include "history/run_queries.h"
#include "history/run_sink.h"

// The local history of finished runs: it records them and answers the questions about them.
class RunHistory : public RunSink, public RunQueries {
  public:
    // Adds a profile's results from before the history as undated runs marked imported,
    // once per profile: true when they were added now, false when the import had been done.
    virtual bool ImportOldResults(std::string_view profileKey, std::string_view course,
                                  Layout layout, const std::vector<ImportedResult>& results) = 0;
};
