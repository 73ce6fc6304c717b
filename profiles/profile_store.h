#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/settings_file.h"

// Everything the program keeps: the settings file's keys and encodings, read and written in one
// place. Every read asks the file, so that two running copies see each other's changes. Profile
// keys are UTF-8 here and Windows-1251 in the file, where each names its section.
class ProfileStore {
  public:
    explicit ProfileStore(std::string settingsPath) : file_(std::move(settingsPath)) {}

    const std::string& Path() const { return file_.FileName(); }

    // The program.
    bool FirstStart() const;  // no start has written its mark yet
    void MarkStarted();
    int UserCount() const;
    struct Place {
        int top;
        int left;
    };
    Place WindowPlace() const;  // 50, 50 until one is saved
    void SaveWindowPlace(Place place);
    std::string DefaultProfile() const;  // "" for none
    void SetDefaultProfile(const std::string& key);
    std::string LastFolder() const;  // where the open dialog starts; "" for the working folder
    void SetLastFolder(const std::string& folder);
    int Zoom() const;  // a valid zoom (profiles/zoom_level.h); 100 until one is saved
    void SetZoom(int percent);
    // The pictured keyboard in its high-contrast colours; off until turned on.
    bool HighContrast() const;
    void SetHighContrast(bool on);

    // What is said of the text after each right key, as written ("" until one is set).
    std::string SpeakNext() const;
    // The class server the runs go to, as written ("" for none); never written by the program,
    // so a password never lands in the file through it.
    std::string ClassServer() const;

    // Profiles, each named by its profile key.
    bool Exists(const std::string& key) const;
    // Creates a profile on lesson 1 and counts it, in one locked step each; the new user count.
    int Register(const std::string& key);
    // The lesson the profile is on in a course (by its id; the Russian course by default).
    int Lesson(const std::string& key, int defaultLesson, std::string_view course = "ru") const;
    // The course the profile is on: its id, "ru" when none is stored.
    std::string Course(const std::string& key) const;
    // Puts the profile on a course; a course it has never been on starts at lesson 1. The
    // progress in every other course stays as it is.
    void SetCourse(const std::string& key, std::string_view course);
    // How many letters of a course's order the profile's adaptive lessons have unlocked; 0 when
    // none is stored. Storing a smaller count than the stored one keeps the stored one: a
    // letter once unlocked stays unlocked.
    int AdaptiveUnlocked(const std::string& key, std::string_view course) const;
    // `at` (UTC seconds), when given, is kept as the time the count was reached.
    void SetAdaptiveUnlocked(const std::string& key, std::string_view course, int count,
                             std::optional<std::int64_t> at = std::nullopt);
    // When each count of unlocked letters was reached, in the order they were: only those
    // reached since the times are kept.
    struct AdaptiveOpening {
        int count;
        std::int64_t at;  // UTC seconds
        bool operator==(const AdaptiveOpening&) const = default;
    };
    std::vector<AdaptiveOpening> AdaptiveOpenings(const std::string& key,
                                                  std::string_view course) const;
    int SpeedSetting(const std::string& key) const;  // target-speed scroll bar, 1 when unset
    int ErrorSetting(const std::string& key) const;  // allowed-error scroll bar, 20 when unset

    // A lesson typed to its end and judged: its speed and error share, and the scroll-bar
    // settings in force. A passed lesson moves the profile on only when the profile is still on
    // it (another copy of the program may have moved it meanwhile); all in one locked step.
    struct JudgedRun {
        int lesson;
        double speed;
        double errorPercent;
        int speedSetting;
        int errorSetting;
        bool passed;
        std::string course = "ru";  // whose lesson it was
    };
    // The lesson the profile is on afterwards.
    int RecordJudgedRun(const std::string& key, const JudgedRun& run, char decimalSeparator);

    // The latest judged result of each lesson, as far as the file holds them, in lesson order.
    // Values written under either decimal separator read alike.
    struct LessonResult {
        int lesson;
        double speed;
        double errorPercent;
    };
    std::vector<LessonResult> Results(const std::string& key, std::string_view course = "ru") const;

  private:
    TIniFile file_;
};
