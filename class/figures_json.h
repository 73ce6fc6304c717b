#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/run_figures.h"

// A run's figures per layout as the JSON the class server keeps them in (a jsonb column):
//   [["ru", [[expected, hits, misses, timeMs, timedHits, [[typed, count], …]], …],
//           [[previous, ch, hits, misses, timeMs, timedHits], …]
//           (, [switch hits, misses, timeMs, timedHits], where the language changed)], …]
// in the order of the vectors, so that reading it back gives the same figures.
std::string FiguresJson(const std::vector<RunFigures>& figures);

// The figures from that JSON as the server returns it (with or without spaces); nothing when
// it is not of that shape.
std::optional<std::vector<RunFigures>> FiguresFromJson(std::string_view json);
