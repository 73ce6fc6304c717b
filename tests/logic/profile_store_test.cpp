/*
 * Checks what ProfileStore writes to its settings file and reads back, together with the course's
 * limits and the zoom arithmetic. Each store test has its own TempDir and either asks the store
 * again or compares the raw file, so key names and bytes are held fixed too. Results, settings and
 * unlocked letters lie in a profile's section; window place, default profile, zoom and class
 * server lie in ROOT.
 */
#include "profiles/profile_store.h"

#include <gtest/gtest.h>

#include "fakes/courses.h"
#include "fakes/layouts.h"
#include "fakes/temp_dir.h"
#include "lessons/course.h"
#include "profiles/zoom_level.h"

namespace {

// Comma and point both serve as the decimal separator. Lesson 2 is dropped because its speed is no
// number, SpeedLessonX because its suffix is none, and an unknown profile gives an empty list.
TEST(ProfileStore, ResultsReadBackWhateverTheDecimalSeparator) {
    TempDir dir;
    WriteFile(dir / "t.ini",
              "[Anna.]\nLesson=4\nSpeedLesson1=120,5\nErrorLesson1=3,2\nSpeedLesson3=88.25\n"
              "ErrorLesson3=0\nSpeedLesson2=not a number\nSpeedLessonX=1\n");
    const ProfileStore store(dir / "t.ini");
    const auto results = store.Results("Anna.");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].lesson, 1);
    EXPECT_DOUBLE_EQ(results[0].speed, 120.5);
    EXPECT_DOUBLE_EQ(results[0].errorPercent, 3.2);
    EXPECT_EQ(results[1].lesson, 3);
    EXPECT_DOUBLE_EQ(results[1].speed, 88.25);
    EXPECT_TRUE(store.Results("Nobody.").empty());
}

// RecordJudgedRun returns the profile's lesson after the run. It goes up only when the run passed
// and its lesson is the stored one: the first pass of lesson 1 gives 2, the repeat replaces the
// result and leaves 2.
TEST(ProfileStore, AJudgedRunMovesTheProfileOnlyFromTheLessonTyped) {
    TempDir dir;
    ProfileStore store(dir / "t.ini");
    EXPECT_EQ(store.Register("Anna."), 1);
    EXPECT_EQ(store.Register("Boris."), 2);
    EXPECT_EQ(store.RecordJudgedRun("Anna.", {1, 70.5, 2, 10, 20, true}, ','), 2);
    EXPECT_EQ(store.RecordJudgedRun("Anna.", {1, 80, 1, 10, 20, true}, ','), 2)
        << "lesson 1 again: the profile stays on lesson 2";
    // A failed run still stores its result and the settings it was typed with, hence the 11 and 25
    // below.
    EXPECT_EQ(store.RecordJudgedRun("Anna.", {2, 40, 9, 11, 25, false}, ','), 2);
    EXPECT_EQ(store.Lesson("Anna.", 0), 2);
    EXPECT_EQ(store.SpeedSetting("Anna."), 11);
    EXPECT_EQ(store.ErrorSetting("Anna."), 25);
    const auto results = store.Results("Anna.");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_DOUBLE_EQ(results[0].speed, 80) << "the latest run of lesson 1";
    EXPECT_DOUBLE_EQ(results[1].errorPercent, 9);
    EXPECT_EQ(store.SpeedSetting("Boris."), 1) << "never judged: the defaults";
    EXPECT_EQ(store.ErrorSetting("Boris."), 20);
}

TEST(ProfileStore, TheProgramsOwnKeys) {
    TempDir dir;
    ProfileStore store(dir / "t.ini");
    EXPECT_TRUE(store.FirstStart());
    store.MarkStarted();
    EXPECT_FALSE(store.FirstStart());
    EXPECT_EQ(store.WindowPlace().top, 50);
    store.SaveWindowPlace({120, 200});
    EXPECT_EQ(store.WindowPlace().top, 120);
    EXPECT_EQ(store.WindowPlace().left, 200);
    store.SetDefaultProfile("Anna.");
    EXPECT_EQ(store.DefaultProfile(), "Anna.");
    // The whole file is compared, so the order in which keys are first written counts as well;
    // intAllUser is absent because no profile was registered.
    EXPECT_EQ(ReadFile(dir / "t.ini"), "[ROOT]\nfirst=1\nTop=120\nLeft=200\nDefault=Anna.\n");
}

// Profile keys are UTF-8 to the program; in the file, as section names and as the default
// profile, they are Windows-1251 bytes.
TEST(ProfileStore, ProfileKeysAreWindows1251InTheFile) {
    TempDir dir;
    const std::string anna = "Анна.";
    const std::string annaBytes = "\xC0\xED\xED\xE0.";
    WriteFile(dir / "t.ini", "[" + annaBytes + "]\nLesson=4\nSpeedLesson1=120\n");
    ProfileStore store(dir / "t.ini");
    EXPECT_TRUE(store.Exists(anna));
    EXPECT_EQ(store.Lesson(anna, 0), 4);
    EXPECT_EQ(store.Results(anna).size(), 1u);

    // Register gives 1 although a section is already there: the count comes from intAllUser, still
    // missing here, and not from the number of sections.
    EXPECT_EQ(store.Register("Ёжик."), 1);
    store.SetDefaultProfile(anna);
    EXPECT_EQ(store.DefaultProfile(), anna);
    EXPECT_EQ(ReadFile(dir / "t.ini"), "[" + annaBytes +
                                           "]\nLesson=4\nSpeedLesson1=120\n"
                                           "[\xA8\xE6\xE8\xEA.]\nLesson=1\n"
                                           "[ROOT]\nintAllUser=1\nDefault=" +
                                           annaBytes + "\n");
}

// Lessons are numbered from 1 to LessonCount(), and a number just outside that range gives an
// empty text.
TEST(Course, TheBuiltInCourse) {
    const Course& course = RussianCourse();
    EXPECT_EQ(course.LessonCount(), RussianCourse().LessonCount());
    EXPECT_EQ(course.TypedOn(), RuLayout());
    EXPECT_TRUE(course.IsJudged(1));
    EXPECT_TRUE(course.IsJudged(course.LessonCount() - 1));
    EXPECT_FALSE(course.IsJudged(course.LessonCount())) << "the closing note is not judged";
    EXPECT_TRUE(course.IsLast(course.LessonCount()));
    EXPECT_EQ(course.Text(1), RussianCourse().Text(1));
    EXPECT_TRUE(course.Text(0).empty());
    EXPECT_TRUE(course.Text(course.LessonCount() + 1).empty());
}

}  // namespace

namespace {

// Valid limits the value to 100 to 300 and takes it down to a multiple of 25; In and Out step from
// the result. So 140 counts as 125, In gives 150 and Out 100.
TEST(ZoomLevel, StepsByAQuarterBetweenOneAndThreeTimes) {
    struct Case {
        int from;
        int valid, in, out;
    };
    const Case cases[] = {
        {100, 100, 125, 100}, {125, 125, 150, 100}, {150, 150, 175, 125}, {300, 300, 300, 275},
        {0, 100, 125, 100},   {-40, 100, 125, 100}, {140, 125, 150, 100}, {999, 300, 300, 275},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zoom::Valid(c.from), c.valid) << c.from;
        EXPECT_EQ(zoom::In(c.from), c.in) << c.from;
        EXPECT_EQ(zoom::Out(c.from), c.out) << c.from;
    }
}

// The window of 729 × 466 at 100 %, framed by 2 × 2 and a title bar of 24, on real screens.
TEST(ZoomLevel, TakesTheLargestStepAtWhichTheWindowFitsTheScreen) {
    // The frame, 2 + 2 wide and 24 + 2 high, does not grow with the zoom. At 200 % the window
    // needs 729 × 2 + 4 = 1462 pixels, so a width of 1462 takes 200 and 1461 drops to 175. A
    // screen too small even for 100 % still gets 100.
    struct Case {
        int wanted;
        zoom::Extent available;
        int taken;
    };
    const Case cases[] = {
        {300, {1920, 1080}, 225}, {300, {1920, 1050}, 200}, {200, {1280, 1024}, 175},
        {300, {1280, 1024}, 175}, {125, {1920, 1080}, 125}, {300, {3840, 2160}, 300},
        {300, {800, 600}, 100},   {150, {640, 480}, 100},   {999, {1280, 1024}, 175},
        {200, {1462, 1024}, 200}, {200, {1461, 1024}, 175},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zoom::Fitting(c.wanted, {729, 466}, {4, 26}, c.available), c.taken)
            << c.wanted << " on " << c.available.width << " x " << c.available.height;
    }
}

TEST(ProfileStore, ZoomIsKeptInRootAndReadBackValid) {
    TempDir dir;
    ProfileStore store(dir / "t.ini");
    EXPECT_EQ(store.Zoom(), 100);
    store.SetZoom(150);
    EXPECT_EQ(store.Zoom(), 150);
    const std::string file = ReadFile(dir / "t.ini");
    EXPECT_EQ(file.find("[ROOT]"), 0u);
    EXPECT_NE(file.find("Zoom=150"), std::string::npos);
    WriteFile(dir / "t.ini", "[ROOT]\r\nZoom=5000\r\n");
    // The limits are applied on reading, and the same store must see the rewritten file, so the
    // zoom cannot be cached.
    EXPECT_EQ(store.Zoom(), 300);
    WriteFile(dir / "t.ini", "[ROOT]\r\nZoom=abc\r\n");
    EXPECT_EQ(store.Zoom(), 100);
}

// The value holds equal signs of its own, so only the first one splits the line, and unlike
// profile keys it is not converted from Windows-1251. The same key in a profile's section is
// ignored.
TEST(ProfileStore, TheClassServerIsReadFromRootAsWritten) {
    TempDir dir;
    EXPECT_EQ(ProfileStore(dir / "none.ini").ClassServer(), "");
    WriteFile(dir / "t.ini",
              "[ROOT]\r\nfirst=1\r\nClassServer=host=classes.school dbname='5 А'\r\n"
              "[anna.]\r\nClassServer=service=not_this_one\r\n");
    EXPECT_EQ(ProfileStore(dir / "t.ini").ClassServer(), "host=classes.school dbname='5 А'");
}

TEST(ProfileStore, AdaptiveLettersStayUnlockedPerCourse) {
    TempDir dir;
    ProfileStore store(dir / "t.ini");
    store.Register("Anna.");
    EXPECT_EQ(store.AdaptiveUnlocked("Anna.", "ru"), 0);
    store.SetAdaptiveUnlocked("Anna.", "ru", 8);
    store.SetAdaptiveUnlocked("Anna.", "ru", 7);  // never fewer
    store.SetAdaptiveUnlocked("Anna.", "en", 6);
    EXPECT_EQ(store.AdaptiveUnlocked("Anna.", "ru"), 8);
    EXPECT_EQ(store.AdaptiveUnlocked("Anna.", "en"), 6);
    EXPECT_NE(ReadFile(dir / "t.ini").find("AdaptiveRu=8"), std::string::npos);
    EXPECT_NE(ReadFile(dir / "t.ini").find("AdaptiveEn=6"), std::string::npos);
    // A file with counts but no times reads as before: no times.
    EXPECT_TRUE(store.AdaptiveOpenings("Anna.", "ru").empty());
}

TEST(ProfileStore, KeepsWhenEachAdaptiveLetterWasUnlocked) {
    TempDir dir;
    ProfileStore store(dir / "t.ini");
    store.Register("Anna.");
    store.SetAdaptiveUnlocked("Anna.", "ru", 6);  // the first letters: no time
    store.SetAdaptiveUnlocked("Anna.", "ru", 7, 1798000000);
    store.SetAdaptiveUnlocked("Anna.", "ru", 7, 1798000100);  // no more letters: not kept
    store.SetAdaptiveUnlocked("Anna.", "ru", 8, 1798086400);
    store.SetAdaptiveUnlocked("Anna.", "en", 7, 1798090000);
    using O = ProfileStore::AdaptiveOpening;
    // A time is kept only when one is given and the count rises, so 6 leaves no entry and the
    // second 7 does not replace the first time.
    EXPECT_EQ(store.AdaptiveOpenings("Anna.", "ru"),
              (std::vector<O>{{7, 1798000000}, {8, 1798086400}}));
    EXPECT_EQ(store.AdaptiveOpenings("Anna.", "en"), (std::vector<O>{{7, 1798090000}}));
    EXPECT_NE(ReadFile(dir / "t.ini").find("AdaptiveRuOpened=7:1798000000 8:1798086400"),
              std::string::npos);
    // A spoilt entry is passed over.
    WriteFile(dir / "t.ini",
              "[Anna.]\r\nLesson=1\r\nAdaptiveRu=9\r\nAdaptiveRuOpened=7:17 x 8: 9:20\r\n");
    // Entries are parted by spaces and read as count:time; x and 8: lack a part and are skipped
    // without losing the entries after them.
    EXPECT_EQ(store.AdaptiveOpenings("Anna.", "ru"), (std::vector<O>{{7, 17}, {9, 20}}));
}

}  // namespace
