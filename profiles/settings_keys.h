#pragma once

#include <string>
#include <string_view>

// Every section and key of the settings file, in one place.
namespace settings {

inline constexpr const char* kRoot = "ROOT";
inline constexpr const char* kFirst = "first";
inline constexpr const char* kUserCount = "intAllUser";
inline constexpr const char* kTop = "Top";
inline constexpr const char* kLeft = "Left";
inline constexpr const char* kDefault = "Default";
// The folder of the last text file opened, where the open dialog starts.
inline constexpr const char* kLastFolder = "LastFolder";
// The main window's zoom in percent.
inline constexpr const char* kZoom = "Zoom";
inline constexpr const char* kHighContrast = "HighContrast";
// What a screen reader is told after each right key: "char", "word" or "none".
inline constexpr const char* kSpeakNext = "SpeakNext";
// The class server: a libpq connection string or "service=NAME"; missing: no class.
inline constexpr const char* kClassServer = "ClassServer";

inline constexpr const char* kLesson = "Lesson";
inline constexpr const char* kSpeedSettings = "SpeedSetings";
inline constexpr const char* kErrorSettings = "ErrorSetings";

// The course a profile is on, by its id ("ru", "en"); missing: the Russian course.
inline constexpr const char* kCourse = "Course";
inline constexpr const char* kRussianCourse = "ru";

// Each course keeps its progress under keys of its own: the Russian course under the plain
// names ("Lesson", "SpeedLesson7"), any other under names that start with its id
// ("EnLesson", "EnSpeedLesson7"), so that a file that knows only the Russian course reads alike.
inline std::string CoursePrefix(std::string_view course) {
    if (course.empty() || course == kRussianCourse) return "";
    std::string prefix(course);
    if (prefix[0] >= 'a' && prefix[0] <= 'z') prefix[0] = static_cast<char>(prefix[0] - 'a' + 'A');
    return prefix;
}
inline std::string LessonKey(std::string_view course) { return CoursePrefix(course) + kLesson; }
inline std::string SpeedLessonKey(int lesson, std::string_view course = kRussianCourse) {
    return CoursePrefix(course) + "SpeedLesson" + std::to_string(lesson);
}
inline std::string ErrorLessonKey(int lesson, std::string_view course = kRussianCourse) {
    return CoursePrefix(course) + "ErrorLesson" + std::to_string(lesson);
}
// How many letters of a course the profile's adaptive lessons have unlocked ("AdaptiveRu",
// "AdaptiveEn"); missing: none yet.
inline std::string AdaptiveKey(std::string_view course) {
    const std::string prefix = CoursePrefix(course);
    return std::string("Adaptive") + (prefix.empty() ? "Ru" : prefix);
}
// When the letters were unlocked ("AdaptiveRuOpened=7:1798000000 8:1798086400": the count each
// made and UTC seconds); missing: none since the times are kept.
inline std::string AdaptiveOpenedKey(std::string_view course) {
    return AdaptiveKey(course) + "Opened";
}

}  // namespace settings
