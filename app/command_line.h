#pragma once

#include <optional>
#include <string>

class Course;
class RunHistory;
class RunQueries;

// What the command line asks for. Qt's own options (-platform, -style and the like) are left
// to Qt; anything else is an error.
struct CommandLine {
    bool help = false;
    std::optional<std::string> exportHistory;  // the CSV file to write
    bool printDrill = false;
    // --print-lesson COURSE N: a course's id ("ru", "en") and a lesson number.
    std::optional<std::string> printLesson;
    int printLessonNumber = 0;
    bool printAdaptive = false;  // --print-lesson adaptive
    // --print-lesson LAYOUT digits|signs|mixed: the practice of a layout ("ru", "us") beyond its
    // letters, in `printLesson`.
    std::optional<std::string> printPractice;
    std::optional<std::string> classSetup;   // --class-setup CONNINFO: the database to set up
    std::optional<std::string> classReport;  // --class-report FILE.csv: where to write it
    bool platformGiven = false;              // Qt's -platform names where the window goes
    std::string error;  // for the user (UTF-8), when the arguments make no sense
};

CommandLine ParseCommandLine(int argc, const char* const argv[]);

// What --help prints (UTF-8).
std::string Usage(const std::string& programName);

// Writes the history of the profile that loads at start (ROOT/Default of the settings file;
// none: the header alone) as CSV to `csvPath` ("-": standard output; see WriteExport for the
// rest), the results it stored before there was a history brought in first. An error message
// for the user, or "": no history (`history` null) or a settings path that holds no file is
// an error, and nothing is written.
std::string ExportHistory(const std::string& settingsPath, RunHistory* history,
                          const Course& course, const std::string& csvPath);

// Lesson n of the course with id `course`, as UTF-8; `ok` false with a message for the user
// (UTF-8) when there is no such course or lesson.
struct PrintedLesson {
    bool ok = false;
    std::string text;
};
PrintedLesson CourseLessonText(const std::string& course, int n);
// The number row's, the signs' or the mixed Russian and English practice of a layout, UTF-8.
PrintedLesson PracticeText(const std::string& layout, const std::string& kind);

// The drill F3 would give the profile that loads at start, in the course it is on
// (`defaultCourse` when it names none), as UTF-8 text; `ok` false with a
// message for the user (UTF-8) when there is no such profile, too little history, no key
// clearly weak or no words.
struct PrintedDrill {
    bool ok = false;
    std::string text;
    std::string notice;  // with a drill: the keys it works on, for stderr
};
PrintedDrill DrillForStartProfile(const std::string& settingsPath, const RunQueries* history,
                                  const Course& defaultCourse);

// The adaptive lesson F5 would give the profile that loads at start, in the course it is on
// (`defaultCourse` when it names none), as UTF-8; the notice names the unlocked letters and the
// next one. Nothing is stored. `ok` false with a message when there is no such profile, no
// history or no words.
PrintedDrill AdaptiveForStartProfile(const std::string& settingsPath, const RunQueries* history,
                                     const Course& defaultCourse);
