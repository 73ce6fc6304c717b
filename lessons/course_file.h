#pragma once

#include <string>
#include <string_view>
#include <vector>

// A course as its data file holds it (the format data/courses/ru.course describes at its top).
struct CourseFile {
    std::string id;
    std::string name;                  // UTF-8
    std::string menu;                  // UTF-8, the course menu's caption; optional
    std::string layout;                // the id of the layout file it is typed on
    std::vector<std::string> lessons;  // UTF-8; lesson n at index n - 1, the closing note last
};

struct ReadCourse {
    CourseFile course;
    std::string error;  // empty when the file is sound; else what is wrong and on which line
};

// Reads a course file. An error names the first fault: a header line missing or doubled, a
// lesson out of order, a text over kLessonSlotSize - 1 bytes in Windows-1251, a character
// Windows-1251 lacks, no lesson at all.
ReadCourse ReadCourseFile(std::string_view file);

// A lesson occupies a slot of this many bytes with its terminating zero, so a text holds at
// most 513 bytes.
inline constexpr std::size_t kLessonSlotSize = 514;
