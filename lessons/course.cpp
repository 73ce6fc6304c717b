#include "lessons/course.h"

#include "lessons/lesson_texts.h"
#include "text/cp1251.h"

namespace {

class BuiltInRussianCourse : public Course {
  public:
    const std::string& Name() const override {
        static const std::string name = Utf8ToCp1251("Русский, ЙЦУКЕН");
        return name;
    }
    Layout TypedOn() const override { return Layout::kRussian; }
    int LessonCount() const override { return kLessonCount; }
    const std::string& Text(int n) const override { return LessonText(n); }
};

}  // namespace

const Course& RussianCourse() {
    static const BuiltInRussianCourse course;
    return course;
}
