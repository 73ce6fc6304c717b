/*
 * Switches the form between courses and checks both what the learner sees (text, caption) and what
 * the settings file holds at that moment. A test writes the file first and only then starts the
 * window, because the start loads the default profile and its lesson. After that it clicks or
 * types through the form and reads the file again through Ini(), so an expectation on a key shows
 * that the form had saved it by then.
 */
#include <gtest/gtest.h>

#include <string>

#include "fakes/courses.h"
#include "fakes/form_fixture.h"
#include "lessons/course.h"
#include "profiles/settings_file.h"
#include "profiles/settings_keys.h"

namespace {

// A window on a settings file with Ivan, on lesson 7 of the Russian course, loaded at start:
// a file written before there was more than one course.
struct Courses : FormFixture {
    // `profile` becomes the tail of the [Ivan.] section, so it must be whole "Key=value" lines,
    // each with its newline.
    explicit Courses(const std::string& profile = "Lesson=7\n") {
        WriteFile(settingsPath(),
                  "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\n" + profile);
        Start();
    }
    TIniFile Ini() const { return TIniFile(settingsPath()); }
    void TypeAll() {
        // A copy, because passing the lesson puts the next one in the memo while the loop is still
        // going over the characters.
        const std::string text = memo.text;
        for (const char c : text) Type(static_cast<unsigned char>(c), 100);
    }
};

TEST(CourseChoice, AProfileWithoutACourseIsOnTheRussianCourseAsBefore) {
    Courses f;
    // Courses are compared by address: each is one shared object, not a value.
    EXPECT_EQ(&f.form->course(), &RussianCourse());
    EXPECT_EQ(f.window.caption, "Ivan------->урок:7");
    EXPECT_EQ(f.memo.text, RussianCourse().Text(7));
}

TEST(CourseChoice, EachCourseKeepsItsOwnLessonAndTheCaptionNamesTheEnglishOne) {
    Courses f;
    f.form->NextCourseClick();
    EXPECT_EQ(&f.form->course(), &EnglishCourse());
    EXPECT_EQ(f.memo.text, EnglishCourse().Text(1));
    EXPECT_EQ(f.window.caption, "Ivan------->English (US), урок:1");
    EXPECT_EQ(f.Ini().ReadString("Ivan.", "Course", ""), "en");
    // The default of 0 tells a missing key from a saved lesson 1.
    EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "EnLesson", 0), 1);
    EXPECT_EQ(f.Ini().ReadInteger("Ivan.", "Lesson", 0), 7);

    f.form->ChooseCourse(RussianCourse());
    EXPECT_EQ(&f.form->course(), &RussianCourse());
    EXPECT_EQ(f.memo.text, RussianCourse().Text(7));
    EXPECT_EQ(f.window.caption, "Ivan------->урок:7");
    EXPECT_EQ(f.Ini().ReadString("Ivan.", "Course", ""), "ru");
}

TEST(CourseChoice, APassedEnglishLessonMovesOnlyTheEnglishCourse) {
    Courses f("Lesson=7\nCourse=en\nEnLesson=3\n");
    ASSERT_EQ(f.memo.text, EnglishCourse().Text(3));
    EXPECT_EQ(f.window.caption, "Ivan------->English (US), урок:3");
    f.TypeAll();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(f.dialogs.messages[0].rfind("Хорошо: Поздравляю", 0), 0u);
    EXPECT_EQ(f.memo.text, EnglishCourse().Text(4));
    EXPECT_EQ(f.window.caption, "Ivan------->English (US), урок:4");
    const TIniFile ini = f.Ini();
    EXPECT_EQ(ini.ReadInteger("Ivan.", "EnLesson", 0), 4);
    EXPECT_EQ(ini.ReadInteger("Ivan.", "Lesson", 0), 7);
    // The speed is filed under lesson 3, the one just typed, although EnLesson already says 4. The
    // key without a prefix belongs to the Russian course and must stay empty.
    EXPECT_NE(ini.ReadString("Ivan.", "EnSpeedLesson3", ""), "");
    EXPECT_EQ(ini.ReadString("Ivan.", "SpeedLesson3", ""), "");
}

// F4 goes through every course in the order they are offered and back to the first; each
// keeps its lesson under keys named after it ("EnLesson", "UkLesson").
TEST(CourseChoice, F4GoesThroughEveryCourseEachKeepingItsOwnLesson) {
    Courses f;
    // The start is on course 0, so after i clicks the course is i % CourseCount(): with three
    // courses that is 1, 2, 0.
    for (int i = 1; i <= CourseCount(); ++i) {
        f.form->NextCourseClick();
        const Course& course = CourseAt(i % CourseCount());
        EXPECT_EQ(&f.form->course(), &course) << i;
        EXPECT_EQ(f.Ini().ReadString("Ivan.", "Course", ""), course.Id());
        // The last click is back on the Russian course, which stands on lesson 7 and not 1; it is
        // checked after the loop.
        if (i < CourseCount()) {
            EXPECT_EQ(f.memo.text, course.Text(1)) << course.Id();
            EXPECT_EQ(f.Ini().ReadInteger("Ivan.", settings::LessonKey(course.Id()), 0), 1);
        }
    }
    EXPECT_EQ(f.memo.text, RussianCourse().Text(7));
    // Spelled out as literals, because the loop asks LessonKey for the name it reads and would not
    // notice a change in the spelling.
    EXPECT_EQ(settings::LessonKey("uk"), "UkLesson");
    EXPECT_EQ(settings::SpeedLessonKey(3, "uk"), "UkSpeedLesson3");
    EXPECT_EQ(settings::AdaptiveKey("uk"), "AdaptiveUk");
}

TEST(CourseChoice, NeedsAProfile) {
    FormFixture f;
    WriteFile(f.settingsPath(), "[ROOT]\nfirst=1\n");
    f.Start();
    f.form->NextCourseClick();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(&f.form->course(), &RussianCourse());
}

}  // namespace
