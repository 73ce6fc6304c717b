/*
 * Keeps the program's own settings and every profile's progress in one settings file, reached
 * through `file_`. Program-wide entries lie under kRoot; a profile's lie in a section named by its
 * key, converted to Windows-1251 by Section. Changes that depend on a stored value, or that belong
 * together, go through one Edit, so that another running copy cannot slip in between. Register
 * creates a profile, RecordJudgedRun stores its results and moves its lesson on, and Results reads
 * those results back.
 */
#include "profiles/profile_store.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <map>
#include <sstream>

#include "profiles/settings_keys.h"
#include "profiles/zoom_level.h"
#include "text/cp1251.h"
#include "text/number_format.h"

using namespace settings;

namespace {

// The lesson number of a key spelled "<word><digits>", or nothing.
std::optional<int> LessonOf(const std::string& key, std::string_view word) {
    // At least one digit must follow the word: "SpeedLesson12" gives 12 for "SpeedLesson", the
    // bare word nothing.
    if (key.size() <= word.size() || key.compare(0, word.size(), word) != 0) {
        return std::nullopt;
    }
    int n = 0;
    for (std::size_t i = word.size(); i < key.size(); ++i) {
        // Checking `n` before it grows keeps it at 100000 * 10 + 9 = 1000009 at most, so a long
        // row of digits cannot overflow the int.
        if (key[i] < '0' || key[i] > '9' || n > 100000) {
            return std::nullopt;
        }
        n = n * 10 + (key[i] - '0');
    }
    return n;
}

// A profile's section: its key in the file's Windows-1251.
std::string Section(const std::string& key) { return Utf8ToCp1251(key); }

}  // namespace

// A file without the entry reads as 0, so this stays true until MarkStarted has written 1.
bool ProfileStore::FirstStart() const { return file_.ReadInteger(kRoot, kFirst, 0) == 0; }

void ProfileStore::MarkStarted() { file_.WriteInteger(kRoot, kFirst, 1); }

int ProfileStore::UserCount() const { return file_.ReadInteger(kRoot, kUserCount, 0); }

ProfileStore::Place ProfileStore::WindowPlace() const {
    return {file_.ReadInteger(kRoot, kTop, 50), file_.ReadInteger(kRoot, kLeft, 50)};
}

void ProfileStore::SaveWindowPlace(Place place) {
    // One edit for both numbers, so the stored place never mixes the top of one window with the
    // left of another.
    file_.Edit([&](IniEdit& e) {
        e.WriteInteger(kRoot, kTop, place.top);
        e.WriteInteger(kRoot, kLeft, place.left);
    });
}

std::string ProfileStore::DefaultProfile() const {
    // The file holds the key in Windows-1251 and the program works in UTF-8; SetDefaultProfile
    // converts the other way.
    return Cp1251ToUtf8(file_.ReadString(kRoot, kDefault, ""));
}

void ProfileStore::SetDefaultProfile(const std::string& key) {
    file_.WriteString(kRoot, kDefault, Section(key));
}

std::string ProfileStore::LastFolder() const { return file_.ReadString(kRoot, kLastFolder, ""); }

void ProfileStore::SetLastFolder(const std::string& folder) {
    // Stored as given, without the Windows-1251 conversion that profile keys go through.
    file_.WriteString(kRoot, kLastFolder, folder);
}

int ProfileStore::Zoom() const {
    // Passed through zoom::Valid on reading as well as on writing, since the file can be edited by
    // hand.
    return zoom::Valid(file_.ReadInteger(kRoot, kZoom, zoom::kNormal));
}

void ProfileStore::SetZoom(int percent) { file_.WriteInteger(kRoot, kZoom, zoom::Valid(percent)); }

bool ProfileStore::HighContrast() const { return file_.ReadInteger(kRoot, kHighContrast, 0) == 1; }

void ProfileStore::SetHighContrast(bool on) {
    file_.WriteInteger(kRoot, kHighContrast, on ? 1 : 0);
}

std::string ProfileStore::SpeakNext() const { return file_.ReadString(kRoot, kSpeakNext, ""); }

std::string ProfileStore::ClassServer() const { return file_.ReadString(kRoot, kClassServer, ""); }

bool ProfileStore::Exists(const std::string& key) const {
    // A lesson other than 0 is the sign that a profile exists, which is why Register writes 1 to
    // this very entry.
    return file_.ReadInteger(Section(key), kLesson, 0) != 0;
}

// Meant for a new key: for one that exists it would put the lesson back to 1 and count the profile
// a second time.
int ProfileStore::Register(const std::string& key) {
    file_.WriteInteger(Section(key), kLesson, 1);
    // Counted in one locked step: another copy of the program may be registering too.
    return file_.IncrementInteger(kRoot, kUserCount, 0);
}

int ProfileStore::Lesson(const std::string& key, int defaultLesson, std::string_view course) const {
    return file_.ReadInteger(Section(key), LessonKey(course), defaultLesson);
}

std::string ProfileStore::Course(const std::string& key) const {
    const std::string course = file_.ReadString(Section(key), kCourse, "");
    // A section with no course entry reads as empty and counts as the Russian course.
    return course.empty() ? kRussianCourse : course;
}

int ProfileStore::AdaptiveUnlocked(const std::string& key, std::string_view course) const {
    // A negative number in the file is taken as nothing unlocked.
    return std::max(0, file_.ReadInteger(Section(key), AdaptiveKey(course), 0));
}

// The stored count only grows: a `count` equal to it or lower changes nothing and records no
// opening. Without `at` the count rises but no moment is noted for it.
void ProfileStore::SetAdaptiveUnlocked(const std::string& key, std::string_view course, int count,
                                       std::optional<std::int64_t> at) {
    const std::string section = Section(key);
    file_.Edit([&](IniEdit& profile) {
        // Read again under the lock: another copy may have unlocked more meanwhile.
        if (count > profile.ReadInteger(section, AdaptiveKey(course), 0)) {
            profile.WriteInteger(section, AdaptiveKey(course), count);
            if (at) {
                std::string opened = profile.ReadString(section, AdaptiveOpenedKey(course), "");
                // Appended piece by piece: `"x" + std::to_string(n)` trips GCC 12's -Wrestrict.
                if (!opened.empty()) opened += ' ';
                // Entries are "count:time" with a space between, as in "7:1000 8:2500";
                // AdaptiveOpenings splits on the same two characters, so the format has to change
                // in both places.
                opened.append(std::to_string(count)).append(1, ':').append(std::to_string(*at));
                profile.WriteString(section, AdaptiveOpenedKey(course), opened);
            }
        }
    });
}

std::vector<ProfileStore::AdaptiveOpening> ProfileStore::AdaptiveOpenings(
    const std::string& key, std::string_view course) const {
    std::vector<AdaptiveOpening> openings;
    std::istringstream in(file_.ReadString(Section(key), AdaptiveOpenedKey(course), ""));
    // An entry an edit has spoilt is passed over.
    for (std::string entry; in >> entry;) {
        const auto colon = entry.find(':');
        if (colon == std::string::npos) continue;
        // Text that is no number, an empty half as in "8:", and a number out of range all make the
        // conversion throw, and only that entry is lost.
        try {
            openings.push_back(
                {std::stoi(entry.substr(0, colon)), std::stoll(entry.substr(colon + 1))});
        } catch (const std::exception&) {
        }
    }
    return openings;
}

void ProfileStore::SetCourse(const std::string& key, std::string_view course) {
    const std::string section = Section(key);
    file_.Edit([&](IniEdit& profile) {
        profile.WriteString(section, kCourse, std::string(course));
        // The first lesson is set only where none is stored, so a learner who comes back to a
        // course finds the progress made there.
        if (profile.ReadInteger(section, LessonKey(course), 0) == 0) {
            profile.WriteInteger(section, LessonKey(course), 1);
        }
    });
}

int ProfileStore::SpeedSetting(const std::string& key) const {
    return file_.ReadInteger(Section(key), kSpeedSettings, 1);
}

int ProfileStore::ErrorSetting(const std::string& key) const {
    return file_.ReadInteger(Section(key), kErrorSettings, 20);
}

// Stores the run's figures over those of the last run of the same lesson, better or worse,
// together with the settings it was judged by. Gives the lesson the profile has now reached in
// that course.
int ProfileStore::RecordJudgedRun(const std::string& key, const JudgedRun& run,
                                  char decimalSeparator) {
    int reached = run.lesson;
    const std::string section = Section(key);
    file_.Edit([&](IniEdit& profile) {
        profile.WriteFloat(section, SpeedLessonKey(run.lesson, run.course), run.speed,
                           decimalSeparator);
        profile.WriteFloat(section, ErrorLessonKey(run.lesson, run.course), run.errorPercent,
                           decimalSeparator);
        profile.WriteInteger(section, kSpeedSettings, run.speedSetting);
        profile.WriteInteger(section, kErrorSettings, run.errorSetting);
        reached = profile.ReadInteger(section, LessonKey(run.course), 1);
        // Only a pass of the lesson reached moves the learner on: with 5 reached, passing 5 gives
        // 6, while passing 3 again leaves 5. `reached` is read inside the edit, so a step made by
        // another copy is not undone.
        if (run.passed && reached == run.lesson) {
            reached = run.lesson + 1;
            profile.WriteInteger(section, LessonKey(run.course), reached);
        }
    });
    return reached;
}

std::vector<ProfileStore::LessonResult> ProfileStore::Results(const std::string& key,
                                                              std::string_view course) const {
    // These words must match the names that SpeedLessonKey and ErrorLessonKey write, or stored
    // results are not found.
    const std::string speedWord = CoursePrefix(course) + "SpeedLesson";
    const std::string errorWord = CoursePrefix(course) + "ErrorLesson";
    std::map<int, LessonResult> byLesson;
    for (const auto& [name, value] : file_.ReadSection(Section(key))) {
        // An entry whose value is not a number is passed over, whatever its name.
        const auto real = ReadStoredReal(value);
        if (!real) {
            continue;
        }
        if (const auto n = LessonOf(name, speedWord)) {
            // Speed and errors are separate entries that may come in either order: the first one
            // met creates the lesson's record and the second completes it. With only one of them
            // stored, the other figure stays 0.
            auto& r = byLesson.try_emplace(*n, LessonResult{*n, 0, 0}).first->second;
            r.speed = *real;
        } else if (const auto m = LessonOf(name, errorWord)) {
            auto& r = byLesson.try_emplace(*m, LessonResult{*m, 0, 0}).first->second;
            r.errorPercent = *real;
        }
    }
    std::vector<LessonResult> results;
    // The map is ordered by lesson number, so the results come out ascending whatever the order in
    // the file.
    for (const auto& [n, r] : byLesson) {
        results.push_back(r);
    }
    return results;
}
