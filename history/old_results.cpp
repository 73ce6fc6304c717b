/*
 * Converts the profile's stored lesson results and hands them to the history with the course's
 * name and layout.
 */
#include "history/old_results.h"

#include <vector>

#include "history/run_history.h"
#include "lessons/course.h"
#include "profiles/profile_store.h"

void ImportOldResults(RunHistory& history, const ProfileStore& store, const std::string& profileKey,
                      const Course& course) {
    std::vector<ImportedResult> results;
    for (const ProfileStore::LessonResult& r : store.Results(profileKey)) {
        results.push_back({r.lesson, r.speed, r.errorPercent});
    }
    // Called even with no results; whether they were added now is ignored.
    history.ImportOldResults(profileKey, course.Name(), course.TypedOn(), results);
}
