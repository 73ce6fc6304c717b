#pragma once

#include <string>
#include <string_view>

// A new run id: a random UUID (version 4) in lower-case hex with dashes, from the system's
// random source, so runs typed on any machine of a class never share one.
std::string NewRunId();

// Whether `id` is written as NewRunId writes its ids.
bool IsRunId(std::string_view id);
