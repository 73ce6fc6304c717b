#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/layout.h"

// Practice in switching layouts inside a text: words of a Cyrillic layout's language and
// English ones in turns, from the two lists of common words (never one kept out), and now and
// then a mixed sentence of our own ("откройте файл README.md", "відкрийте файл README.md").
// Windows-1251; another `seed`, other words.
inline constexpr std::size_t kMixedTextLength = 400;
std::string MakeMixedText(Layout cyrillic, std::uint64_t seed,
                          std::size_t length = kMixedTextLength);

// The Cyrillic layout a mixed text takes its words from: `layout` when its words are Cyrillic
// (Ukrainian for "ua"), Russian for every other layout.
Layout MixedTextLayout(Layout layout);

// The mixed sentences of our own in that layout's language (none for a language without
// them), Windows-1251.
const std::vector<std::string>& MixedSentences(Layout cyrillic);

// The languages a mixed text of that layout mixes, for a caption ("русский и английский").
std::string MixedTextCaption(Layout cyrillic);

// Where the language changes: the positions of the first letter of each run of Latin letters
// after Cyrillic ones, and of Cyrillic after Latin (what lies between, spaces, digits and
// signs, belongs to neither).
std::vector<std::size_t> LanguageChanges(const std::string& text);
