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
    virtual const std::string& Name() const = 0;  // UTF-8, as the learner reads it
    // A short ASCII name that the settings file and the command line use: "ru", "en".
    virtual const std::string& Id() const = 0;
    // What the course menu calls it; its name where the file gives nothing else.
    virtual const std::string& MenuCaption() const { return Name(); }
    virtual Layout TypedOn() const = 0;
    virtual int LessonCount() const = 0;
    // Lesson n's text in Windows-1251; empty for a number the course does not hold.
    virtual const std::string& Text(int n) const = 0;

    bool Holds(int n) const { return n >= 1 && n <= LessonCount(); }
    bool IsJudged(int n) const { return n >= 1 && n < LessonCount(); }
    bool IsLast(int n) const { return n == LessonCount(); }
};

// The courses of data/courses/, in the order the learner is offered them: the Russian one
// (on which a new profile starts) first. A course file that does not read, or names a layout
// the program has no file for, is left out (a test reads every one).
int CourseCount();
const Course& CourseAt(int index);
// The course with this id; nullptr for none.
const Course* CourseById(std::string_view id);
