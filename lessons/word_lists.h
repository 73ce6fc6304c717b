#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "keyboard/char_map.h"

// The common words of a layout's language (its file names the list), most common first, lower case,
// in Windows-1251: what drills are made of. None of them is kept out (`IsKeptOut`).
const std::vector<std::string>& CommonWords(Layout layout);

// Whether a word (Windows-1251, lower case) is one that no drill, lesson or generated text may
// hold: vulgar, offensive or slang.
bool IsUnfit(std::string_view word);

// Whether a word (Windows-1251, lower case) is a decent one that is still kept out of every
// text made for a learner, a child of eight or more: alcohol, tobacco, drugs, violence, crime,
// death, disease, insults, adults' themes.
bool IsUnsuitable(std::string_view word);

// Unfit or unsuitable: a word no drill or generated lesson may hold.
bool IsKeptOut(std::string_view word);

// The word with "ё" written "е" (Windows-1251): the form both spellings of one word share.
std::string FoldYo(std::string_view word);
