/*
 * Gathers a profile's course, lesson and targets from the settings; the result may point at
 * `defaultCourse`, which must outlive it.
 */
#include "app/profile_place.h"

#include "lessons/course.h"
#include "profiles/profile_store.h"
#include "profiles/settings_keys.h"
#include "run/pacer.h"

ProfilePlace PlaceOfProfile(const ProfileStore& store, const std::string& profile,
                            const Course& defaultCourse, int fallbackLesson) {
    const std::string id = store.Course(profile);
    const Course* named = CourseById(id);
    ProfilePlace place;
    // The settings name the Russian course "ru" also when they name none.
    place.course = named == nullptr || id == defaultCourse.Id() || id == settings::kRussianCourse
                       ? &defaultCourse
                       : named;
    // Read under the id of the course chosen above, not the stored one, so an unknown course leads
    // to the default course's lesson.
    place.lesson = store.Lesson(profile, fallbackLesson, place.course->Id());
    place.speedSetting = store.SpeedSetting(profile);
    place.minSpeed = Pacer::MinSpeedAt(place.speedSetting);
    place.errorPercent = store.ErrorSetting(profile);
    return place;
}
