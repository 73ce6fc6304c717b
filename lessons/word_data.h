#pragma once

#include <string_view>

// The word lists of data/words/, UTF-8, as the build embedded them: each file whole, with its
// header of "#" lines.
std::string_view RussianWordsFile();
std::string_view EnglishWordsFile();
std::string_view UnfitWordsFile();
std::string_view UnsuitableWordsFile();
