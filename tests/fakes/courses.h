#pragma once

#include "lessons/course.h"

// The two courses most tests are written against, by their ids.
inline const Course& RussianCourse() { return *CourseById("ru"); }
inline const Course& EnglishCourse() { return *CourseById("en"); }
