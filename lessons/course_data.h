#pragma once

#include <string_view>
#include <vector>

// The course files of data/courses/, UTF-8, as the build embedded them, the Russian course
// first and the others in the order of their names.
std::vector<std::string_view> CourseFiles();
