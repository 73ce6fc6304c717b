#pragma once

#include <string>
#include <string_view>

#include "keyboard/char_map.h"

// A course: numbered lessons typed on one keyboard layout. Every lesson but the last is judged
// when typed to its end; the last is a closing note, after which the file dialog opens for
// free typing.
class Course {
  public:
    virtual ~Course() = default;
    virtual const std::string& Name() const = 0;  // Windows-1251, like every text here
    virtual Layout TypedOn() const = 0;
    virtual int LessonCount() const = 0;
    // Lesson n's text in Windows-1251; empty for a number the course does not hold.
    virtual const std::string& Text(int n) const = 0;

    bool Holds(int n) const { return n >= 1 && n <= LessonCount(); }
    bool IsJudged(int n) const { return n >= 1 && n < LessonCount(); }
    bool IsLast(int n) const { return n == LessonCount(); }
};

// The built-in course: 54 Russian lessons on the ЙЦУКЕН layout, ending with a note that sends
// the learner to free typing.
const Course& RussianCourse();
