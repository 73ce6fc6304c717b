#pragma once

#include <string>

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

inline constexpr const char* kLesson = "Lesson";
inline constexpr const char* kSpeedSettings = "SpeedSetings";
inline constexpr const char* kErrorSettings = "ErrorSetings";

inline std::string SpeedLessonKey(int lesson) { return "SpeedLesson" + std::to_string(lesson); }
inline std::string ErrorLessonKey(int lesson) { return "ErrorLesson" + std::to_string(lesson); }

}  // namespace settings
