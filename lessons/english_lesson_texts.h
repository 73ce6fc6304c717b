#pragma once

#include <string>

// The English course: 30 lessons for the US layout, numbered from 1, in plain ASCII (which
// Windows-1251 holds byte for byte). Built like the Russian course: the home row as letter
// groups, then two new letters a lesson (z alone), words, sentences, punctuation, capitals and
// digits, and a closing note.
inline constexpr int kEnglishLessonCount = 30;

// Lesson n's text; empty for n outside 1..30. The reference stays valid until the program ends.
const std::string& EnglishLessonText(int n);
