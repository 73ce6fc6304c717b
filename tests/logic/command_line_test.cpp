/*
 * Checks how arguments become a CommandLine, and what the functions that print lessons and export
 * history give back. The two halves are tested apart: the parser gets hand-built argument arrays,
 * while the printing and exporting functions are called directly, not through parsed options.
 * Where a profile matters, it is written as an ini file in a temporary directory, with runs in an
 * in-memory SQLite history, so the tests share no state. Failure comes back as a value: a
 * non-empty error or result string, or ok false with a message in the text.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fakes/courses.h"
#include "fakes/temp_dir.h"
#include "history/history_csv.h"
#include "history/sqlite_run_history.h"
#include "lessons/course.h"
#include "practice/drill.h"
#include "text/cp1251.h"

namespace {

TEST(CommandLine, OptionsAreReadAndQtsOwnAreLeftAlone) {
    // The count passed to the parser includes the program name and must match the array.
    // "offscreen" passes as the value of -platform; a bare word with no such option before it is
    // an error, as story.txt is further down.
    const char* a[] = {"tappalundo", "-platform", "offscreen", "--export-history", "h.csv"};
    const CommandLine one = ParseCommandLine(5, a);
    EXPECT_EQ(one.exportHistory, "h.csv");
    EXPECT_FALSE(one.help);
    EXPECT_TRUE(one.error.empty());
    const char* b[] = {"tappalundo", "--export-history=x.csv", "--help", "--print-drill"};
    const CommandLine two = ParseCommandLine(4, b);
    EXPECT_EQ(two.exportHistory, "x.csv");
    EXPECT_TRUE(two.help);
    EXPECT_TRUE(two.printDrill);
    // The option comes last, so no value is left for it to take.
    const char* c[] = {"tappalundo", "--export-history"};
    EXPECT_FALSE(ParseCommandLine(2, c).error.empty());
    // Qt's options with and without their values, with one dash or two.
    const char* d[] = {"tappalundo", "--style", "fusion", "-reverse", "-geometry=10x10", "--sync"};
    EXPECT_TRUE(ParseCommandLine(6, d).error.empty());
    EXPECT_NE(Usage("tappalundo").find("--export-history"), std::string::npos);
}

TEST(CommandLine, ClassOptionsTakeAValueEitherWay) {
    const char* a[] = {"tappalundo", "--class-setup", "service=tappalundo", "--class-report=к.csv"};
    const CommandLine line = ParseCommandLine(4, a);
    EXPECT_TRUE(line.error.empty()) << line.error;
    EXPECT_EQ(line.classSetup, "service=tappalundo");
    EXPECT_EQ(line.classReport, "к.csv");
    // An empty value after the equals sign is refused just like a missing one.
    for (const char* option : {"--class-setup", "--class-report", "--class-setup="}) {
        const char* b[] = {"tappalundo", option};
        EXPECT_NE(ParseCommandLine(2, b).error.find("укажите"), std::string::npos) << option;
    }
    EXPECT_NE(Usage("tappalundo").find("--class-report"), std::string::npos);
}

TEST(CommandLine, AnythingElseIsAnError) {
    // The last two are known flags that take no value, so giving them one is an error too.
    for (const char* arg : {"--bogus", "-x", "story.txt", "--print-drill=1", "--help=1"}) {
        // --help stands before the bad argument, so the parser has already met it when the error
        // turns up; help must still come out false.
        const char* a[] = {"tappalundo", "--help", arg};
        const CommandLine line = ParseCommandLine(3, a);
        EXPECT_NE(line.error.find(arg), std::string::npos) << arg;
        EXPECT_FALSE(line.help) << "an error is reported, not the help alone";
    }
}

struct PrintLessonCase {
    std::vector<const char*> args;
    std::string course;  // what is asked for; "" when the line is an error
    // Not compared when course is empty.
    int number;
};

TEST(CommandLine, PrintLessonTakesACourseAndANumber) {
    const PrintLessonCase cases[] = {
        {{"--print-lesson", "ru", "1"}, "ru", 1},
        {{"--print-lesson", "en", "30"}, "en", 30},
        {{"--print-lesson", "xx", "3"}, "xx", 3},  // refused when printed, with exit code 1
        {{"--print-lesson", "en"}, "", 0},
        {{"--print-lesson", "en", "ten"}, "", 0},
        {{"--print-lesson"}, "", 0},
    };
    for (const PrintLessonCase& c : cases) {
        // The cases leave out the program name, so it is put in front here and counted: the first
        // case gives four arguments.
        std::vector<const char*> argv{"tappalundo"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        // Both sides are yes or no: the error must be empty exactly when the case names a course.
        EXPECT_EQ(line.error.empty(), !c.course.empty()) << c.args.size() << " " << line.error;
        if (c.course.empty()) continue;
        EXPECT_EQ(line.printLesson, c.course);
        EXPECT_EQ(line.printLessonNumber, c.number);
    }
}

TEST(CommandLine, PrintsLessonsOfEveryCourseAndRefusesOthers) {
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(CourseLessonText("ru", 1).text.rfind("фывавыф ждлолдж", 0), 0u);
    EXPECT_EQ(CourseLessonText("en", 1).text.rfind("asdfdsa jkl;lkj", 0), 0u);
    EXPECT_TRUE(CourseLessonText("en", 30).ok);
    // The first pair is spelled out because the braced ones after it take their type from it.
    // Lesson 31 is one past the last English lesson, and 0 falls below the first number, 1.
    for (const auto& [course, n] : {std::pair{"en", 31}, {"ru", 0}, {"ru", 55}, {"de", 1}}) {
        const PrintedLesson lesson = CourseLessonText(course, n);
        EXPECT_FALSE(lesson.ok) << course << " " << n;
        EXPECT_FALSE(lesson.text.empty());
    }
    // Courses are indexed from 0 but lessons from 1, hence the different loop bounds. Course texts
    // are kept in CP1251 and printed in UTF-8, so the expected text is converted first.
    for (int i = 0; i < CourseCount(); ++i) {
        const Course& course = CourseAt(i);
        for (int n = 1; n <= course.LessonCount(); ++n) {
            EXPECT_EQ(CourseLessonText(course.Id(), n).text, Cp1251ToUtf8(course.Text(n)))
                << course.Id() << " " << n;
        }
        // The refusal of an unknown course lists each course there is, by id and name.
        EXPECT_NE(CourseLessonText("de", 1).text.find(course.Id() + ": " + course.Name()),
                  std::string::npos);
    }
}

TEST(CommandLine, TheExportHoldsTheStartProfilesRunsImportedOnesFirst) {
    TempDir dir;
    WriteFile(dir / "t.ini",
              "[ROOT]\nDefault=Anna.\n[Anna.]\nLesson=3\nSpeedLesson1=100,5\nErrorLesson1=1\n");
    SqliteRunHistory history(":memory:");
    RunRecord run;
    // Seconds since the Unix epoch; the export writes them as a UTC time.
    run.finishedAt = 1'765'800'000;
    run.profileKey = "Anna.";
    run.source = {SourceKind::kLesson, RussianCourse().Name(), 2, {}};
    // The figures agree: 400 characters in 120,000 ms, or two minutes, make 200 a minute. The row
    // shows the duration in seconds, as 120.0.
    run.characters = 400;
    run.durationMs = 120'000;
    run.speedCpm = 200;
    run.outcome = RunOutcome::kPassed;
    history.Record(run, {});
    // Only the key changes, so the second run differs from the first in nothing but its owner.
    run.profileKey = "Boris.";  // not the start profile
    history.Record(run, {});
    ASSERT_EQ(ExportHistory(dir / "t.ini", &history, RussianCourse(), dir / "h.csv"), "");
    const std::string csv = ReadFile(dir / "h.csv");
    EXPECT_EQ(csv.substr(0, kHistoryCsvHeader.size()), kHistoryCsvHeader);
    // The ini file's decimal comma, 100,5, becomes a point, so it cannot split the CSV field. The
    // three fields after the lesson number stay empty for an imported result.
    EXPECT_NE(csv.find(",Anna,lesson,1,,,,100.5,1.0,imported,ru"), std::string::npos) << csv;
    EXPECT_NE(csv.find("2025-12-15T12:00:00Z,Anna,lesson,2,400,0,120.0,200.0,0.0,passed,ru"),
              std::string::npos)
        << csv;
    EXPECT_EQ(csv.find("Boris"), std::string::npos);
    // No start profile: the header alone.
    WriteFile(dir / "none.ini", "[ROOT]\nfirst=1\n");
    ASSERT_EQ(ExportHistory(dir / "none.ini", &history, RussianCourse(), dir / "n.csv"), "");
    // The header constant has no line ending; the export adds CR LF.
    EXPECT_EQ(ReadFile(dir / "n.csv"), std::string(kHistoryCsvHeader) + "\r\n");
    // The directory does not exist, so the file cannot be opened and a message comes back.
    EXPECT_NE(ExportHistory(dir / "t.ini", &history, RussianCourse(), dir / "no/such/dir.csv"), "");
}

}  // namespace

namespace {

TEST(CommandLine, PrintLessonAdaptiveAsksForTheStartProfilesAdaptiveLesson) {
    // "adaptive" stands where a course id would and needs no number, while "en" alone is an error.
    const char* a[] = {"tappalundo", "--print-lesson", "adaptive"};
    const CommandLine line = ParseCommandLine(3, a);
    EXPECT_TRUE(line.error.empty()) << line.error;
    EXPECT_TRUE(line.printAdaptive);
    EXPECT_FALSE(line.printLesson);
}

// The adaptive lesson of the profile that loads at start, in the course it is on, and a
// message when there is no such profile.
TEST(CommandLine, PrintsTheStartProfilesAdaptiveLessonInItsCourse) {
    TempDir dir;
    SqliteRunHistory history(":memory:");
    WriteFile(dir / "none.ini", "[ROOT]\nfirst=1\n");
    const PrintedDrill none = AdaptiveForStartProfile(dir / "none.ini", &history, RussianCourse());
    EXPECT_FALSE(none.ok);
    EXPECT_NE(none.text.find("Нет профиля"), std::string::npos);

    WriteFile(dir / "t.ini",
              "[ROOT]\nfirst=1\nDefault=Anna.\n[Anna.]\nCourse=en\nEnLesson=3\nAdaptiveEn=9\n");
    // The Russian course is passed in, yet the profile's Course=en decides.
    const PrintedDrill lesson = AdaptiveForStartProfile(dir / "t.ini", &history, RussianCourse());
    ASSERT_TRUE(lesson.ok) << lesson.text;
    // AdaptiveEn=9 means nine unlocked letters, so the text may hold only the first nine of the
    // English order, and spaces.
    const std::string letters = CourseLetterOrder(EnglishCourse()).substr(0, 9);
    EXPECT_EQ(lesson.text.find_first_not_of(letters + " "), std::string::npos) << lesson.text;
    EXPECT_NE(lesson.notice.find("адаптивный урок: " + letters), std::string::npos)
        << lesson.notice;
    // Printing stores nothing.
    EXPECT_EQ(ReadFile(dir / "t.ini"),
              "[ROOT]\nfirst=1\nDefault=Anna.\n[Anna.]\nCourse=en\nEnLesson=3\nAdaptiveEn=9\n");
}

}  // namespace
