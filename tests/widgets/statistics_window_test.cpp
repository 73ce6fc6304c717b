/*
 * Builds the statistics window over an in-memory history with known runs of two profiles and
 * compares what its pages, its CSV file and its widgets show with figures worked out by hand. The
 * fixture records the runs after the window is built, and a page takes them in when EnsureLoaded
 * is called or the window is shown with that page in front. The second profile's runs share the
 * course, so a page that mixed profiles would show wrong numbers. Choices made on one page, such
 * as the layout, are checked on another as well.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBarSet>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "fakes/courses.h"
#include "fakes/layouts.h"
#include "fakes/temp_dir.h"
#include "history/history_builders.h"
#include "history/history_csv.h"
#include "history/sqlite_run_history.h"
#include "keyboard/fingers.h"
#include "qt/contrast.h"
#include "qt/figure_text.h"
#include "qt/statistics/course_page.h"
#include "qt/statistics/fingers_page.h"
#include "qt/statistics/key_figures_bar.h"
#include "qt/statistics/key_heat_map.h"
#include "qt/statistics/keyboard_page.h"
#include "qt/statistics/progress_page.h"
#include "qt/statistics/statistics_window.h"

// Readable failures.
inline std::ostream& operator<<(std::ostream& out, const QString& s) {
    // Must stay outside the unnamed namespace below: gtest finds it by argument-dependent lookup,
    // which searches the global namespace where QString is declared.
    return out << '"' << s.toStdString() << '"';
}

namespace {

// In seconds, so 86'400 added to it is the same time a day later.
constexpr std::int64_t kT0 = 1'767'225'600;  // 2026-01-01
const std::string kAnna = "Анна.5e88";
const std::string kBoris = "Борис.";
constexpr int kMinSpeed = 160;
constexpr int kMaxErrors = 3;

// Text of `count` copies of a Windows-1251 character.
std::string Repeated(unsigned char c, std::size_t count) {
    // Takes an unsigned char so that codes above 0x7F, such as 0xE0, can be passed as plain
    // numbers; the cast keeps the byte's bits where char is signed.
    return std::string(count, static_cast<char>(c));
}

// Anna: lesson 1 passed then failed, lesson 2 stopped, a file, and lesson 3 carried over
// without a date. In the first run "а" (the F cap) is missed 6 times in 26, "о" (the J cap)
// once in 21, and "я" (the Z cap) never comes. Boris types the Z cap badly.
class StatisticsWindowTest : public ::testing::Test {
  protected:
    // Runs after both members are built, so the window is created over an empty history and must
    // read these records later, when its pages load.
    StatisticsWindowTest() {
        const std::string& course = RussianCourse().Name();
        const auto lesson = [&](int n, std::int64_t at, double speed, double share,
                                RunOutcome outcome) {
            RunRecord run = LessonRun(kAnna, n, at, speed, share, outcome);
            run.source.course = course;
            return run;
        };
        // Lesson 3 at speed 120 with 3 % of errors. Having no date, it counts in the course table
        // and the CSV but not on the charts.
        history.ImportOldResults(kAnna, course, RuLayout(), {{3, 120, 3}});
        // Characters 0 to 19 are "а" and 20 to 39 are "о", so misses 0 to 5 fall on "а" and miss
        // 30 on "о". A miss adds a keystroke to its key: 20 + 6 = 26 and 20 + 1 = 21.
        history.Record(
            lesson(1, kT0, 180, 1, RunOutcome::kPassed),
            Typing(Repeated(0xE0, 20) + Repeated(0xEE, 20), 200, {0, 1, 2, 3, 4, 5, 30}));
        // Empty figures: this run and the next count as attempts but add no keystrokes, so the
        // keyboard and finger pages rest on the first run alone.
        history.Record(lesson(1, kT0 + 86'400, 150, 2, RunOutcome::kFailed), {});
        history.Record(lesson(2, kT0 + 2 * 86'400, 170, 4, RunOutcome::kStopped), {});
        history.Record(FileRun(kAnna, "a.txt", kT0 + 3 * 86'400), {});
        // Faster than any run of Anna's and on the same lesson and course, so it would become the
        // best result of lesson 1 if the profile were not filtered.
        RunRecord boris = LessonRun(kBoris, 1, kT0 + 100, 300, 0, RunOutcome::kPassed);
        boris.source.course = course;
        history.Record(boris, Typing(Repeated(0xFF, 20), 100, {0, 1, 2, 3, 4, 5, 6, 7}));
    }

    // Declared before the window, which is given it when built and reads it again later; members
    // are built in this order and destroyed in reverse.
    SqliteRunHistory history{":memory:"};
    StatisticsWindow window{history, kAnna, RussianCourse(), kMinSpeed, kMaxErrors, nullptr};
};

// A copy in a vector lets a whole series be compared in one check, order included.
std::vector<QPointF> PointsOf(const QXYSeries* series) {
    const QList<QPointF> points = series->points();
    return {points.begin(), points.end()};
}

TEST_F(StatisticsWindowTest, ChartHasAPointPerDatedRunOfTheProfileInTheChosenKind) {
    ProgressPage* page = window.progress();
    page->EnsureLoaded();
    // The chart's time axis is in milliseconds, while runs are recorded in seconds.
    const double ms = 1000.0;
    EXPECT_EQ(PointsOf(page->speedSeries()),
              (std::vector<QPointF>{{kT0 * ms, 180},
                                    {(kT0 + 86'400) * ms, 150},
                                    {(kT0 + 2 * 86'400) * ms, 170},
                                    {(kT0 + 3 * 86'400) * ms, 150}}));
    // The last point is the file run of the fourth day, the latest dated one.
    EXPECT_EQ(PointsOf(page->errorSeries()).back(), QPointF((kT0 + 3 * 86'400) * ms, 2.5));
    EXPECT_EQ(page->note()->text(),
              QString::fromUtf8("Результатов, перенесённых без даты из прежних версий: 1; "
                                "на графиках их нет."));

    struct Case {
        RunFilter::Kind kind;
        int lesson;
        std::vector<double> speeds;
    };
    // The lesson number matters for kOneLesson alone: with kLessons and lesson 1, the 170 of
    // lesson 2 is still there. No drill was recorded, so that kind must empty the chart.
    const Case cases[] = {
        {RunFilter::Kind::kLessons, 1, {180, 150, 170}},
        {RunFilter::Kind::kOneLesson, 1, {180, 150}},
        {RunFilter::Kind::kOneLesson, 2, {170}},
        {RunFilter::Kind::kFiles, 1, {150}},
        {RunFilter::Kind::kDrills, 1, {}},
    };
    for (const Case& c : cases) {
        // From the second case to the third the kind stays the same and setCurrentIndex changes
        // nothing, so the new lesson number alone has to refresh the chart.
        page->lessonBox()->setValue(c.lesson);
        // The kind's value serves as the index, so the box must list its entries in the order of
        // the enum.
        page->filterBox()->setCurrentIndex(static_cast<int>(c.kind));
        std::vector<double> speeds;
        for (const QPointF& p : PointsOf(page->speedSeries())) speeds.push_back(p.y());
        EXPECT_EQ(speeds, c.speeds) << static_cast<int>(c.kind) << " " << c.lesson;
        EXPECT_EQ(page->lessonBox()->isEnabled(), c.kind == RunFilter::Kind::kOneLesson);
    }
}

// The page in front is refilled by show() itself, while the other two are asked to load again. All
// three are filled once before the new run, so that figures kept from the first reading would be
// noticed.
TEST_F(StatisticsWindowTest, ShowingTheWindowAgainReadsTheHistoryAgain) {
    window.ShowPage(window.progress());
    window.show();
    window.keyboard()->EnsureLoaded();
    window.course()->EnsureLoaded();
    EXPECT_EQ(window.progress()->speedSeries()->count(), 4);
    EXPECT_EQ(window.keyboard()->heatMap()->TallyOf(KeyPanel::keyz).misses, 0U);
    EXPECT_EQ(window.course()->table()->item(1, CoursePage::kAttempts)->text(), "1");
    window.hide();
    RunRecord run = LessonRun(kAnna, 2, kT0 + 4 * 86'400, 175, 1, RunOutcome::kPassed);
    run.source.course = RussianCourse().Name();
    // The first "я" is missed, which gives the Z cap its first miss for Anna; Boris's eight must
    // stay out of the count.
    history.Record(run, Typing(Repeated(0xFF, 20), 100, {0}));
    window.show();
    // No EnsureLoaded here: showing the window has to be enough for the page in front.
    EXPECT_EQ(window.progress()->speedSeries()->count(), 5);
    window.keyboard()->EnsureLoaded();
    EXPECT_EQ(window.keyboard()->heatMap()->TallyOf(KeyPanel::keyz).misses, 1U);
    window.course()->EnsureLoaded();
    EXPECT_EQ(window.course()->table()->item(1, CoursePage::kAttempts)->text(), "2");
}

// The adaptive lessons on the course page: the letters unlocked and the day each was, read
// anew each time the page is filled; a profile that kept no times (an older settings file)
// has dashes for them.
TEST_F(StatisticsWindowTest, CoursePageShowsTheAdaptiveLettersAndWhenTheyOpened) {
    // Caught by reference in the source below, so a later assignment reaches the window without a
    // call; declared first to outlive it.
    AdaptiveLetters letters;
    StatisticsWindow adaptive{history,    kAnna,   RussianCourse(),        kMinSpeed,
                              kMaxErrors, nullptr, [&] { return letters; }};
    CoursePage* page = adaptive.course();
    page->EnsureLoaded();
    EXPECT_EQ(page->adaptiveLine()->text(),
              QString::fromUtf8("Адаптивные уроки (F5) ещё не начаты."));
    EXPECT_EQ(page->adaptiveTable()->rowCount(), 0);

    // Nine letters are open, with times for the eighth and the ninth only. The first six are there
    // from the start, so the seventh, "л", is the one whose missing time shows as a dash.
    letters = {9, {{8, kT0}, {9, kT0 + 2 * 86'400}}};
    adaptive.show();
    // The page was filled once already; marking it stale makes the next EnsureLoaded ask the
    // source again.
    page->MarkStale();
    page->EnsureLoaded();
    EXPECT_EQ(page->adaptiveLine()->text(),
              QString::fromUtf8("Адаптивные уроки (F5): открыты буквы фываждлоп (9 из 33), "
                                "дальше: р."));
    QTableWidget* table = page->adaptiveTable();
    ASSERT_EQ(table->rowCount(), 9);
    const auto row = [&](int r) {
        return table->item(r, 0)->text() + " " + table->item(r, 1)->text();
    };
    EXPECT_EQ(row(0), QString::fromUtf8("ф с начала"));
    EXPECT_EQ(row(5), QString::fromUtf8("д с начала"));
    EXPECT_EQ(row(6), QString::fromUtf8("л —"));
    // The expected day goes through LocalDate, not a fixed text, because the date of a given
    // second depends on the time zone of the machine.
    EXPECT_EQ(row(7), QString::fromUtf8("о ") + LocalDate(kT0));
    EXPECT_EQ(row(8), QString::fromUtf8("п ") + LocalDate(kT0 + 2 * 86'400));
    // Without the source (as before) the page shows no adaptive part.
    window.course()->EnsureLoaded();
    // isHidden, not isVisible: this window is never shown, so isVisible would be false for every
    // label in it, hidden on purpose or not.
    EXPECT_TRUE(window.course()->adaptiveLine()->isHidden());
}

TEST_F(StatisticsWindowTest, CourseTableShowsAttemptsBestLastAndFirstPass) {
    CoursePage* page = window.course();
    page->EnsureLoaded();
    QTableWidget* table = page->table();
    ASSERT_EQ(table->rowCount(), RussianCourse().LessonCount());
    // Lessons count from 1 and table rows from 0.
    const auto row = [&](int lesson) {
        QStringList cells;
        for (int c = 0; c < CoursePage::kColumnCount; ++c) {
            cells << table->item(lesson - 1, c)->text();
        }
        return cells.join(" | ");
    };
    // The best result comes from the passed run and the last from the failed one a day later; the
    // date is that of the first pass.
    EXPECT_EQ(row(1),
              QString::fromUtf8("1 | 2 | 180 | 1,0 % | 150 | 2,0 % | не сдан | ") + LocalDate(kT0));
    // A stopped run counts as an attempt and as the last result but never as the best, hence the
    // dashes beside 170.
    EXPECT_EQ(row(2), QString::fromUtf8("2 | 1 | — | — | 170 | 4,0 % | остановлен | —"));
    // A carried-over result is both best and last, yet has no day to show as a first pass.
    EXPECT_EQ(row(3), QString::fromUtf8("3 | 1 | 120 | 3,0 % | 120 | 3,0 % | перенесён | —"));
    EXPECT_EQ(row(4), QString::fromUtf8("4 | 0 | — | — | — | — | — | —"));
}

TEST_F(StatisticsWindowTest, HeatMapColoursCapsByMissRateInTheChosenLayout) {
    KeyboardPage* page = window.keyboard();
    window.ShowPage(page);
    window.show();
    KeyHeatMap* map = page->heatMap();
    EXPECT_TRUE(page->bar()->layoutButton(RuLayout())->isChecked());

    // F has 6 misses in 26, about 23 %, and J has 1 in 21, about 5 %, so the two caps must differ
    // in colour.
    const QColor many = map->ColorOf(KeyPanel::keyf);
    const QColor few = map->ColorOf(KeyPanel::keyj);
    const QColor neutral = map->palette().color(QPalette::Button);
    EXPECT_GT(many.lightnessF(), few.lightnessF());  // cividis: yellow for many, dark blue for few
    EXPECT_NE(few, neutral);
    EXPECT_EQ(map->ColorOf(KeyPanel::keyz), neutral);  // only Boris typed it
    EXPECT_EQ(map->ColorOf(KeyPanel::keylsh), neutral);

    // The caps are painted in those colours (away from their legends).
    QImage image(map->size(), QImage::Format_RGB32);
    // The map has its laid-out size only because the window was shown above.
    map->render(&image);
    const auto face = [&](KeyPanel panel) {
        const QRect r = map->CapRect(panel);
        return image.pixel(r.left() + r.width() * 4 / 5, r.top() + r.height() * 4 / 5);
    };
    // rgb() gives full alpha, as does a pixel of an RGB32 image, so the two values can be compared
    // whole.
    EXPECT_EQ(face(KeyPanel::keyf), many.rgb());
    EXPECT_EQ(face(KeyPanel::keyj), few.rgb());
    EXPECT_EQ(face(KeyPanel::keyz), neutral.rgb());

    // 6 of 26 is 23.08 %, shown as 23,1 %. Every keystroke was given 200 ms, so the key's mean
    // equals the median.
    EXPECT_EQ(map->ToolTipOf(KeyPanel::keyf),
              QString::fromUtf8("Клавиша «А»\nНабиралась: 26 раз\nПромахов: 6\n"
                                "Доля промахов: 23,1 %\nСреднее время: 200 мс\n"
                                "Как медиана (200 мс)\nВместо «а»: «#» 6 раз"));
    EXPECT_EQ(map->ToolTipOf(KeyPanel::keyz),
              QString::fromUtf8("Клавиша «Я»\nЗа этот период не набиралась"));
    EXPECT_EQ(map->PanelAt(map->CapRect(KeyPanel::keyf).center()), KeyPanel::keyf);

    // Anna never typed in the US layout.
    page->bar()->layoutButton(UsLayout())->click();
    // The tallies are kept by layout: the same cap loses its colour, and its tooltip takes the
    // legend of the chosen layout.
    EXPECT_EQ(map->ColorOf(KeyPanel::keyf), neutral);
    EXPECT_EQ(map->ToolTipOf(KeyPanel::keyf),
              QString::fromUtf8("Клавиша «F»\nЗа этот период не набиралась"));
}

TEST_F(StatisticsWindowTest, FingersAndWeakKeysFollowTheSameChoices) {
    FingersPage* page = window.fingers();
    page->EnsureLoaded();
    // The rates are stored in reverse order of the Finger enum, hence the index counted from the
    // end. They are percentages: 6 misses in 26 give 600 / 26.
    EXPECT_NEAR(page->fingerRates()->at(kFingerCount - 1 - size_t(Finger::kLeftIndex)), 600.0 / 26,
                1e-9);
    EXPECT_NEAR(page->fingerRates()->at(kFingerCount - 1 - size_t(Finger::kRightIndex)), 100.0 / 21,
                1e-9);
    QTableWidget* missed = page->missedKeys();
    // Two rows, the greater miss rate first; "я" is absent as only Boris typed it.
    ASSERT_EQ(missed->rowCount(), 2);
    EXPECT_EQ(missed->item(0, 0)->text(), QString::fromUtf8("а"));
    EXPECT_EQ(missed->item(0, 1)->text(), QString::fromUtf8("23,1 %"));
    EXPECT_EQ(missed->item(1, 0)->text(), QString::fromUtf8("о"));

    // The layout chosen on the keyboard page holds here too.
    window.keyboard()->bar()->layoutButton(UsLayout())->click();
    // The table already in hand must empty at once, without another EnsureLoaded.
    EXPECT_EQ(missed->rowCount(), 0);
    EXPECT_EQ(page->fingerRates()->at(kFingerCount - 1 - size_t(Finger::kLeftIndex)), 0);
}

TEST_F(StatisticsWindowTest, CsvHasTheHeaderAndARowPerRunOfTheProfile) {
    TempDir dir;
    const std::string path = dir / "anna.csv";
    EXPECT_EQ(window.SaveCsv(QString::fromStdString(path)), QString());
    // Binary, so that the mark and the line ends are compared as they were written.
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << "a byte-order mark for spreadsheets";
    text.erase(0, 3);
    EXPECT_EQ(text, HistoryCsv(history, kAnna));
    EXPECT_EQ(text.substr(0, kHistoryCsvHeader.size()), kHistoryCsvHeader);
    // The header and five runs: the carried-over one, two of lesson 1, one of lesson 2 and the
    // file. Boris's is left out.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 5);

    // SaveCsv reports by its return value: an empty string on success, a message for the user when
    // the file cannot be made.
    const QString failure = window.SaveCsv(QString::fromStdString(dir / "no/such/folder.csv"));
    EXPECT_TRUE(failure.startsWith(QString::fromUtf8("Не удалось сохранить файл")))
        << failure.toStdString();
}

// The CSV is the learner's own whatever the umask, as every file the program makes; a link is
// written through to the file it names.
TEST_F(StatisticsWindowTest, TheCsvIsTheOwnersAloneAndALinkIsWrittenThrough) {
    TempDir dir;
    // With no mask, the 0600 expected below has to come from the program itself. The old mask is
    // put back before the first check, since a failed ASSERT returns early and would leave it
    // changed for later tests.
    const mode_t umask = ::umask(0);
    const QString saved = window.SaveCsv(QString::fromStdString(dir / "new.csv"));
    ::umask(umask);
    EXPECT_EQ(saved, QString());
    struct stat st {};
    ASSERT_EQ(::stat((dir / "new.csv").c_str(), &st), 0);
    // 07777 leaves out the bits for the file's type, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    std::filesystem::create_directory(dir / "elsewhere");
    WriteFile(dir / "elsewhere/kept.csv", "old");
    ::symlink("elsewhere/kept.csv", (dir / "link.csv").c_str());
    EXPECT_EQ(window.SaveCsv(QString::fromStdString(dir / "link.csv")), QString());
    // lstat looks at the link itself, where stat would follow it and could not tell whether a
    // plain file had replaced it.
    ASSERT_EQ(::lstat((dir / "link.csv").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    // The three bytes skipped are the byte-order mark, which HistoryCsv does not include.
    EXPECT_EQ(ReadFile(dir / "elsewhere/kept.csv").substr(3), HistoryCsv(history, kAnna));
}

// A name with double quotes (Qt's dialog reads it as a list of quoted names) is written as the
// field holds it.
TEST_F(StatisticsWindowTest, TheCsvIsSavedUnderTheNameAsTyped) {
    TempDir dir;
    for (const char* name :
         {"tappalundo-Мария \"Маша\", 2-й класс.csv", "plain name.csv", "\"quoted\" no suffix"}) {
        QFileDialog dialog(nullptr, QString(), QString::fromStdString(dir.path()));
        // Only Qt's own dialog has the fileNameEdit child that the test types into.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("csv");
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromUtf8(name));
        std::string expected = dir / name;
        // The suffix is added just to a name without one: the third becomes "quoted" no
        // suffix.csv, its quotes kept.
        if (expected.find(".csv") == std::string::npos) expected += ".csv";
        EXPECT_EQ(SavePathAsTyped(dialog).toStdString(), expected) << name;
    }
}

TEST_F(StatisticsWindowTest, TheProfileAndItsCourseAreNamedAsTyped) {
    QStringList labels;
    // Collects all labels of the window, so the test does not depend on which of them holds the
    // name. The part of the profile from the dot on is not shown.
    for (const QLabel* label : window.findChildren<QLabel*>()) labels << label->text();
    const QString all = labels.join('\n');
    EXPECT_TRUE(all.contains(QString::fromUtf8("Пользователь: <b>Анна</b>"))) << all;
    EXPECT_TRUE(all.contains(QString::fromUtf8("Курс «Русский, ЙЦУКЕН»"))) << all;
}

TEST_F(StatisticsWindowTest, TrainButtonShowsOnlyWithACallback) {
    // isVisible is true only if the window is shown too, so without this the check after setting
    // the callback would fail.
    window.show();
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Статистика"));
    EXPECT_FALSE(window.trainButton()->isVisible());
    int trained = 0;
    window.SetOnTrainWeakKeys([&] { ++trained; });
    EXPECT_TRUE(window.trainButton()->isVisible());
    window.trainButton()->click();
    EXPECT_EQ(trained, 1);
    window.SetOnTrainWeakKeys({});
    EXPECT_FALSE(window.trainButton()->isVisible());
}

// A lesson not tried yet is written faint on the course page, yet readable on the table's base in
// a light palette and in a dark one whose faint colour barely differs from the base.
TEST_F(StatisticsWindowTest, UntriedLessonsAreFaintYetReadable) {
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(35, 38, 41));
    dark.setColor(QPalette::Text, QColor(239, 240, 241));
    // Only about ten steps from the base in each channel: used as it is, this colour could not be
    // read.
    dark.setColor(QPalette::PlaceholderText, QColor(45, 48, 52));
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    // Half transparent, so its contrast depends on what lies beneath; Over blends it with the base
    // before the ratio is taken, giving a middle grey on white.
    light.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    for (const QPalette& palette : {light, dark}) {
        SqliteRunHistory empty{":memory:"};
        StatisticsWindow shown{empty, kAnna, RussianCourse(), kMinSpeed, kMaxErrors, nullptr};
        // Set before the page is filled, so the cells take their faint colour from this palette.
        shown.setPalette(palette);
        shown.course()->EnsureLoaded();
        const QColor base = shown.course()->table()->palette().color(QPalette::Base);
        // Lesson 5's attempts cell; with an empty history every lesson is untried.
        const QColor faint = shown.course()->table()->item(4, 1)->foreground().color();
        EXPECT_GE(ContrastRatio(Over(faint, base), base), kReadableContrast)
            << faint.name(QColor::HexArgb).toStdString();
        EXPECT_LT(ContrastRatio(Over(faint, base), base),
                  ContrastRatio(palette.color(QPalette::Text), base))
            << "fainter than a lesson tried";
    }
}

}  // namespace
