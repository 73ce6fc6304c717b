#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "keyboard/char_map.h"

// Practice of the number row and of a layout's signs, after the letters: numbers in the forms
// they take in real text (dates, prices, "в 1998 году", "3,5 кг"), and sentences of our own
// that use the signs. Only what the layout types; Windows-1251; another `seed`, other numbers
// and another order of the sentences.
inline constexpr std::size_t kNumberPracticeLength = 400;

// The signs a layout types (neither letters, digits nor the space), in the order of its caps.
std::string LayoutSigns(Layout layout);

std::string MakeDigitLesson(Layout layout, std::uint64_t seed,
                            std::size_t length = kNumberPracticeLength);
std::string MakeSignLesson(Layout layout, std::uint64_t seed,
                           std::size_t length = kNumberPracticeLength);
