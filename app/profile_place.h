#pragma once

#include <string>

class Course;
class ProfileStore;

// Where a profile stands: the course it is on, its lesson there and the targets its runs are
// judged against. The window and the command line ask this one question the same way.
struct ProfilePlace {
    const Course* course = nullptr;  // never null
    int lesson = 0;
    int speedSetting = 1;   // the target-speed scroll bar's position
    int minSpeed = 51;      // characters per minute a lesson must reach
    int errorPercent = 20;  // the share of errors a lesson may have, in percent
};

// A profile that names no course, or one this program lacks, is on `defaultCourse`; a profile
// that holds no lesson for its course is on `fallbackLesson`.
ProfilePlace PlaceOfProfile(const ProfileStore& store, const std::string& profile,
                            const Course& defaultCourse, int fallbackLesson = 1);
