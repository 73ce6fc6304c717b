#pragma once

#include <string_view>
#include <vector>

// The compiled translations (.qm) the program carries, and their names ("tappalundo_en"), in
// the same order. Generated at build time from data/translations/.
std::vector<std::string_view> TranslationFiles();
std::vector<std::string_view> TranslationNames();
