#pragma once

#include <string>

class Course;
class ProfileStore;
class RunHistory;

// Brings the lesson results a profile stored in the settings file, before there was a
// history, into the history once, as undated runs of `course`. Throws HistoryError.
void ImportOldResults(RunHistory& history, const ProfileStore& store, const std::string& profileKey,
                      const Course& course);
