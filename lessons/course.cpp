#include "lessons/course.h"

#include "lessons/lesson_texts.h"

namespace {

class BuiltInRussianCourse : public Course {
  public:
    std::string_view Name() const override { return "Русский, ЙЦУКЕН"; }
    Layout TypedOn() const override { return Layout::kRussian; }
    int LessonCount() const override { return kLessonCount; }
    const std::string& Text(int n) const override { return LessonText(n); }
    AfterLast FollowsLast() const override { return AfterLast::kFreeTyping; }
};

}  // namespace

const Course& RussianCourse() {
    static const BuiltInRussianCourse course;
    return course;
}
