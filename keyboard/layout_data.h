#pragma once

#include <string_view>
#include <vector>

// The layout files of data/layouts/, UTF-8, as the build embedded them: ru.layout, us.layout,
// then the others in the order of their names.
std::vector<std::string_view> LayoutFiles();
