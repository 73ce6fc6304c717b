#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The built-in course: 54 Russian lessons for the ЙЦУКЕН layout, numbered from 1. The texts are
// kept as UTF-8 in the source so that they stay readable; the program types Windows-1251.

inline constexpr int kLessonCount = 54;
// A lesson occupies a slot of this many bytes with its terminating zero, so a text holds at
// most 513 bytes.
inline constexpr std::size_t kLessonSlotSize = 514;

// Lesson n's text in Windows-1251 bytes; empty for n outside 1..54. The reference stays valid
// until the program ends.
const std::string& LessonText(int n);

// The same text in UTF-8, as written in the source (tests and tools use it); empty for n outside
// 1..54.
std::string_view LessonTextUtf8(int n);
