/*
 * Parses a course file in one pass, line by line: header fields first, then lessons opened by "==
 * N" lines. ReadCourseFile() stops at the first fault and returns it with the current line number;
 * what was read before it stays in the result, so callers must look at the error first. Each
 * lesson is checked by CheckLesson() once its last line is known.
 */
#include "lessons/course_file.h"

#include <algorithm>
#include <optional>

#include "text/cp1251.h"
#include "text/data_lines.h"

namespace {

// The number of a "== N" line; nothing for any other line.
std::optional<int> LessonNumber(std::string_view line) {
    if (line.substr(0, 2) != "==") return std::nullopt;
    line.remove_prefix(2);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    // 0 marks a malformed "==" line. Lessons count from 1, so 0 never matches the expected number
    // and the caller reports it as out of order. The limit of four characters keeps the value at
    // 9999 or less, so the sum below cannot overflow.
    if (line.empty() || line.size() > 4) return 0;  // "==" without a sound number
    int n = 0;
    for (const char c : line) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// "key: value" of a header line (id, name, layout, menu) into its field; false for a line that is
// not one.
bool ReadHeader(std::string_view line, CourseFile& course, std::string& error) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos) return false;
    const std::string_view key = line.substr(0, colon);
    std::string* field = key == "id"       ? &course.id
                         : key == "name"   ? &course.name
                         : key == "layout" ? &course.layout
                         : key == "menu"   ? &course.menu
                                           : nullptr;
    if (field == nullptr) return false;
    // A repeat is noticed by the field already holding text. The new value is still stored, but
    // the caller stops on the error.
    if (!field->empty()) error = "«" + std::string(key) + ":» given twice";
    *field = std::string(line.substr(colon + 2));
    return true;
}

std::string CheckLesson(const std::string& text) {
    // A zero byte stands in for what cannot be converted, because a '?' could not be told from a
    // real question mark in the text.
    const std::string bytes = Utf8ToCp1251(text, '\0');
    if (bytes.find('\0') != std::string::npos) return "a character Windows-1251 lacks";
    // The extra byte is the terminating zero: 513 bytes fit the 514-byte slot, 514 do not.
    if (bytes.size() + 1 > kLessonSlotSize) return "longer than its slot";
    if (bytes.empty()) return "empty";
    return {};
}

}  // namespace

ReadCourse ReadCourseFile(std::string_view file) {
    ReadCourse read;
    CourseFile& course = read.course;
    std::string* lesson = nullptr;
    bool lessonHasLine = false;
    int lineNumber = 0;
    auto fail = [&](const std::string& what) {
        read.error = "line " + std::to_string(lineNumber) + ": " + what;
        return read;
    };
    for (const std::string_view line : DataLines(file)) {
        ++lineNumber;
        // A text never holds a line break: a blank line only spaces the file out.
        if (line.empty() || line.front() == '#') continue;
        if (const std::optional<int> n = LessonNumber(line)) {
            // With two lessons read, only "== 3" is accepted, so gaps, repeats and malformed
            // numbers all stop here.
            if (*n != static_cast<int>(course.lessons.size()) + 1) {
                return fail("lesson " + std::to_string(course.lessons.size() + 1) + " expected");
            }
            // The previous lesson is complete only now that the next one starts, so a fault in its
            // text is reported with the line number of this marker.
            if (lesson != nullptr && !CheckLesson(*lesson).empty()) {
                return fail("lesson " + std::to_string(*n - 1) + " " + CheckLesson(*lesson));
            }
            // The pointer is taken afresh for each lesson, since growing the vector may move the
            // strings.
            lesson = &course.lessons.emplace_back();
            lessonHasLine = false;
        } else if (lesson != nullptr) {
            // Lines of one lesson are joined by a single space: "ab" and "cd" become "ab cd". Once
            // a lesson is open, a line such as "name: x" is text too, not a header.
            if (lessonHasLine) *lesson += ' ';
            *lesson += line;
            lessonHasLine = true;
        } else if (!ReadHeader(line, course, read.error)) {
            return fail("neither a header line nor a lesson");
        } else if (!read.error.empty()) {
            return fail(read.error);
        }
    }
    if (course.id.empty() || course.name.empty() || course.layout.empty()) {
        return fail("the header needs «id:», «name:» and «layout:»");
    }
    if (lesson == nullptr) return fail("no lesson");
    // No marker follows the last lesson, so its check is made here.
    if (!CheckLesson(*lesson).empty()) {
        return fail("lesson " + std::to_string(course.lessons.size()) + " " + CheckLesson(*lesson));
    }
    return read;
}
