#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Practice in switching layouts inside a text: Russian and English words in turns, from the two
// lists of common words (never one kept out), and now and then a mixed sentence of our own
// ("откройте файл README.md"). Windows-1251; another `seed`, other words.
inline constexpr std::size_t kMixedTextLength = 400;
std::string MakeMixedText(std::uint64_t seed, std::size_t length = kMixedTextLength);

// The mixed sentences of our own, Windows-1251.
const std::vector<std::string>& MixedSentences();

// Where the language changes: the positions of the first letter of each run of Latin letters
// after Cyrillic ones, and of Cyrillic after Latin (what lies between, spaces, digits and
// signs, belongs to neither).
std::vector<std::size_t> LanguageChanges(const std::string& text);
