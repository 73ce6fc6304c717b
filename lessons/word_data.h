#pragma once

#include <string_view>

#include <vector>

// The word lists of data/words/, UTF-8, as the build embedded them: each file whole, with its
// header of "#" lines. The common-word lists, and their names ("ru", "en"), in one order.
std::vector<std::string_view> CommonWordFiles();
std::vector<std::string_view> CommonWordNames();
std::string_view UnfitWordsFile();
std::string_view UnsuitableWordsFile();
