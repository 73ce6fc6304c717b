#pragma once

#include <string_view>
#include <vector>

// The lines of an embedded data file, each without its line break (and a "\r" before it); a
// final line break ends the last line rather than starting an empty one.
std::vector<std::string_view> DataLines(std::string_view file);
