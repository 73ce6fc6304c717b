/*
 * Wraps the two sets of built-in lesson texts in Course objects and finds them by position or by
 * id.
 */
#include "lessons/course.h"

#include "lessons/english_lesson_texts.h"
#include "lessons/lesson_texts.h"

namespace {

class BuiltInRussianCourse : public Course {
  public:
    const std::string& Name() const override {
        static const std::string name = "Русский, ЙЦУКЕН";
        return name;
    }
    const std::string& Id() const override {
        static const std::string id = "ru";
        return id;
    }
    Layout TypedOn() const override { return Layout::kRussian; }
    int LessonCount() const override { return kLessonCount; }
    const std::string& Text(int n) const override { return LessonText(n); }
};

class BuiltInEnglishCourse : public Course {
  public:
    const std::string& Name() const override {
        static const std::string name = "English (US)";
        return name;
    }
    const std::string& Id() const override {
        static const std::string id = "en";
        return id;
    }
    Layout TypedOn() const override { return Layout::kEnglishUS; }
    int LessonCount() const override { return kEnglishLessonCount; }
    const std::string& Text(int n) const override { return EnglishLessonText(n); }
};

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference and
// must not delete the object.
const Course& RussianCourse() {
    static const BuiltInRussianCourse course;
    return course;
}

const Course& EnglishCourse() {
    static const BuiltInEnglishCourse course;
    return course;
}

// Index 1 is English; 0 and any other number, even a negative one, give Russian rather than
// failing.
const Course& CourseAt(int index) { return index == 1 ? EnglishCourse() : RussianCourse(); }

// Goes through CourseAt, so a new course must be added there and counted in kCourseCount to be
// found. The match is exact: "en" is found, "EN" gives nullptr.
const Course* CourseById(std::string_view id) {
    for (int i = 0; i < kCourseCount; ++i) {
        if (CourseAt(i).Id() == id) return &CourseAt(i);
    }
    return nullptr;
}
