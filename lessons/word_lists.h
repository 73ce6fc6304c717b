#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "keyboard/char_map.h"

// The common words of a layout's language, most common first, lower case, in Windows-1251:
// what drills are made of. None of them is unfit.
const std::vector<std::string>& CommonWords(Layout layout);

// Whether a word (Windows-1251, lower case) is one that no drill, lesson or generated text may
// hold: vulgar, offensive or slang.
bool IsUnfit(std::string_view word);

// The word with "ё" written "е" (Windows-1251): the form both spellings of one word share.
std::string FoldYo(std::string_view word);
