/*
 * Turns the embedded course files into one constant list and answers lookups by position or by id
 * from it. The first call that needs a course reads and converts all the files; later calls share
 * the result. The references and pointers handed out point into that static list, so callers do
 * not own them.
 */
#include "lessons/course.h"

#include <memory>
#include <vector>

#include "lessons/course_data.h"
#include "lessons/course_file.h"
#include "text/cp1251.h"

namespace {

// A course read from its file, its texts converted to Windows-1251 once.
class FileCourse : public Course {
  public:
    FileCourse(const CourseFile& file, Layout layout)
        : name_(file.name),
          menu_(file.menu.empty() ? file.name : file.menu),
          id_(file.id),
          layout_(layout) {
        texts_.emplace_back();  // slot 0 answers every number outside the course
        for (const std::string& text : file.lessons) texts_.push_back(Utf8ToCp1251(text));
    }
    const std::string& Name() const override { return name_; }
    const std::string& MenuCaption() const override { return menu_; }
    const std::string& Id() const override { return id_; }
    Layout TypedOn() const override { return layout_; }
    // Slot 0 is not a lesson: 30 lessons make 31 strings, and the count is 30.
    int LessonCount() const override { return static_cast<int>(texts_.size()) - 1; }
    const std::string& Text(int n) const override {
        return Holds(n) ? texts_[static_cast<std::size_t>(n)] : texts_[0];
    }

  private:
    std::string name_;
    std::string menu_;
    std::string id_;
    Layout layout_;
    std::vector<std::string> texts_;
};

const std::vector<std::unique_ptr<FileCourse>>& Courses() {
    static const std::vector<std::unique_ptr<FileCourse>> courses = [] {
        std::vector<std::unique_ptr<FileCourse>> read;
        for (const std::string_view file : CourseFiles()) {
            const ReadCourse course = ReadCourseFile(file);
            const std::optional<Layout> layout = LayoutById(course.course.layout);
            // Both tests matter: a file can parse without error and still name a layout that
            // LayoutById() does not know, and a file with an error may be only partly filled in.
            if (course.error.empty() && layout) {
                read.push_back(std::make_unique<FileCourse>(course.course, *layout));
            }
        }
        return read;
    }();
    return courses;
}

}  // namespace

int CourseCount() { return static_cast<int>(Courses().size()); }

const Course& CourseAt(int index) {
    const auto& courses = Courses();
    const bool held = index >= 0 && index < CourseCount();
    // An index outside the list, such as -1, falls back to course 0, whereas CourseById() tells a
    // miss by nullptr.
    return *courses[held ? static_cast<std::size_t>(index) : 0];
}

const Course* CourseById(std::string_view id) {
    for (const auto& course : Courses()) {
        if (course->Id() == id) return course.get();
    }
    return nullptr;
}
