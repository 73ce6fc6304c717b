// The teacher's "Класс" window on a class given by a fake server: loading, its texts and what a
// screen reader hears, sorting by every column, the zoom, a learner's statistics, and the main
// window's menu entry shown only to a teacher.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <future>
#include <map>
#include <mutex>
#include <ostream>

#include "class/class_error.h"
#include "class/class_reader.h"
#include "fakes/courses.h"
#include "fakes/layouts.h"
#include "fakes/temp_dir.h"
#include "history/run_history.h"
#include "lessons/course.h"
#include "qt/class_table_model.h"
#include "qt/class_window.h"
#include "qt/key_commands.h"
#include "qt/main_window.h"
#include "qt/statistics/statistics_window.h"

inline std::ostream& operator<<(std::ostream& out, const QString& s) {
    return out << '"' << s.toStdString() << '"';
}

namespace {

constexpr std::int64_t kNow = 1'800'000'000;  // 2027-01-15 08:00 UTC
constexpr std::int64_t kDay = 86'400;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A made-up class: three learners of 5 «А» and one of 5 «Б», each figure different.
std::vector<ClassReportRow> MadeUpClass() {
    ClassReportRow anna;
    anna.classRole = "class_5a";
    anna.learner = "anna";
    anna.runs = 8;
    anna.lastRunAt = kNow - kDay;
    anna.msThisWeek = 65 * 60'000;
    anna.runsThisWeek = 6;
    anna.lessons = {{"English", 2}, {"Русский", 8}};
    anna.lastFiveSpeed = 130;
    anna.lastFiveErrorPercent = 1;
    anna.speedTrend = 50;
    anna.errorPercentTrend = -4;
    anna.weakestKeys = {0xFB, 0xE0};  // ы а

    ClassReportRow boris;
    boris.classRole = "class_5a";
    boris.learner = "boris";  // has not practised

    ClassReportRow gleb;
    gleb.classRole = "class_5a";
    gleb.learner = "gleb";
    gleb.runs = 30;
    gleb.lastRunAt = kNow - 3 * kDay;
    gleb.msThisWeek = 20 * 60'000;
    gleb.runsThisWeek = 9;
    gleb.lessons = {{"Русский", 12}};
    gleb.lastFiveSpeed = 210.4;
    gleb.lastFiveErrorPercent = 3.26;
    gleb.speedTrend = -8;
    gleb.errorPercentTrend = 0.5;
    gleb.weakestKeys = {' ', 0xE6, 0xFD};  // пробел ж э

    ClassReportRow vera;
    vera.classRole = "class_5b";
    vera.learner = "vera";
    vera.runs = 3;
    vera.lastRunAt = kNow - 5 * kDay;
    vera.msThisWeek = 4 * 60'000;
    vera.runsThisWeek = 3;
    vera.lessons = {{"Русский", 3}};
    vera.lastFiveSpeed = 95;
    vera.lastFiveErrorPercent = 6.5;
    vera.speedTrend = 5;
    vera.errorPercentTrend = -1;
    vera.weakestKeys = {0xEE};  // о
    return {anna, boris, gleb, vera};
}

// The server as the window reads it; a report may be held back until the test lets it go.
class FakeReader : public ClassReader {
  public:
    bool teaches = true;
    std::vector<ClassReportRow> rows = MadeUpClass();
    std::map<std::string, std::vector<OutgoingRun>> runs;
    std::optional<ClassError> failure;
    std::shared_future<void> gate;  // valid: the report waits for it
    std::atomic<int> reports{0};
    std::optional<std::int64_t> now;  // the time the report must be asked for, when given

    bool TeachesClass() override {
        if (failure) throw *failure;
        return teaches;
    }
    std::vector<ClassReportRow> Report(std::int64_t now) override {
        if (gate.valid()) gate.wait();
        ++reports;
        if (this->now) {
            EXPECT_EQ(now, *this->now);
        }
        if (failure) throw *failure;
        return rows;
    }
    std::atomic<int> learnersAsked{0};
    std::vector<OutgoingRun> LearnersRuns(const std::string& learner) override {
        ++learnersAsked;
        if (failure) throw *failure;
        return runs[learner];
    }
};

OutgoingRun ServerRun(int n, std::int64_t at, int lesson, double speed) {
    OutgoingRun out;
    out.id = std::to_string(n);
    out.run.finishedAt = at;
    out.run.profileKey = "Анна.5e88";
    out.run.source = {SourceKind::kLesson, RussianCourse().Name(), lesson, ""};
    out.run.characters = 200;
    out.run.errors = 2;
    out.run.durationMs = 60'000;
    out.run.speedCpm = speed;
    out.run.errorPercent = 1;
    out.run.outcome = RunOutcome::kPassed;
    out.run.layout = RuLayout();
    RunFigures figures;
    figures.layout = RuLayout();
    figures.chars.push_back({0xE0, {40, 2, 9000, 39}, {}});
    out.figures.push_back(figures);
    return out;
}

QFont ProgramFont() {
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    return font;
}

// What the opener was given.
struct Opened {
    const RunHistory* history = nullptr;
    std::string profileKey;
    int count = 0;
};

class ClassWindowTest : public ::testing::Test {
  protected:
    ClassWindowTest() {
        reader->now = kNow;
        window.SetNormalFont(ProgramFont());
    }

    // Shows the window and waits for the report it asks for.
    void ShowLoaded() {
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return model()->rowCount() > 0; }, 10'000));
    }
    QAbstractItemModel* model() const { return window.table()->model(); }
    QString Cell(int row, int column, int role = Qt::DisplayRole) const {
        return model()->data(model()->index(row, column), role).toString();
    }
    QString Head(int column) const {
        return model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    int ColumnNamed(const char* head) const {
        for (int c = 0; c < model()->columnCount(); ++c) {
            if (Head(c).replace('\n', ' ') == U(head)) return c;
        }
        ADD_FAILURE() << "no column " << head;
        return -1;
    }
    // The learners from top to bottom.
    QStringList Learners() const {
        QStringList names;
        for (int r = 0; r < model()->rowCount(); ++r) names << Cell(r, 1);
        return names;
    }
    int RowOf(const char* learner) const { return static_cast<int>(Learners().indexOf(learner)); }

    std::shared_ptr<FakeReader> reader = std::make_shared<FakeReader>();
    Opened opened;
    ClassWindow window{reader,
                       [this](const RunHistory& history, const std::string& key, QWidget* parent) {
                           opened = {&history, key, opened.count + 1};
                           return new StatisticsWindow(history, key, RussianCourse(), 150, 3,
                                                       parent);
                       },
                       [] { return kNow; }, nullptr};
};

TEST_F(ClassWindowTest, SaysItIsLoadingUntilTheServerAnswers) {
    std::promise<void> letGo;
    reader->gate = letGo.get_future().share();
    window.show();
    EXPECT_EQ(window.status()->text(), U("Загрузка…"));
    EXPECT_EQ(window.table()->accessibleDescription(), U("Загрузка…"));
    EXPECT_EQ(model()->rowCount(), 0);
    letGo.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model()->rowCount() == 4; }, 10'000));
    EXPECT_EQ(window.status()->text(),
              U("Учеников: 4. Щелчок или Enter на ученике открывает его статистику."));
    // The whole class in one report: nothing is asked a learner at a time.
    EXPECT_EQ(reader->reports, 1);
    EXPECT_EQ(reader->learnersAsked, 0);
    // The keyboard is on the first learner, for Enter to open.
    EXPECT_EQ(window.table()->currentIndex().row(), 0);
}

TEST_F(ClassWindowTest, AServerErrorIsToldInTheWindow) {
    reader->failure = ClassError(ClassFailure::kUnreachable,
                                 "Сервер класса недоступен: нет сети или сервер не запущен.");
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.status()->text() != U("Загрузка…"); }, 10'000));
    EXPECT_EQ(window.status()->text(),
              U("Не удалось прочитать класс с сервера: Сервер класса недоступен: нет сети или "
                "сервер не запущен."));
    EXPECT_EQ(model()->rowCount(), 0);
    // Asked again, it answers.
    reader->failure.reset();
    window.Reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model()->rowCount() == 4; }, 10'000));
}

// Every figure as it is shown and as a screen reader says it; a missing one is a dash, said in
// words.
TEST_F(ClassWindowTest, EveryFigureIsShownAndSaid) {
    ShowLoaded();
    const int anna = RowOf("anna");
    const int boris = RowOf("boris");
    const int gleb = RowOf("gleb");
    struct Case {
        const char* column;
        int row;
        const char* shown;
        const char* said;
    };
    const Case cases[] = {
        {"Класс", anna, "class_5a", "class_5a"},
        {"Ученик", anna, "anna", "anna"},
        {"Последнее занятие", anna, "14.01.2027", "14.01.2027"},
        {"Последнее занятие", boris, "—", "не занимался"},
        {"Время за неделю", anna, "1 ч 05 мин", "1 ч 05 мин"},
        {"Упражнений за неделю", gleb, "9", "9"},
        {"Урок курса «English»", anna, "2", "2"},
        {"Урок курса «English»", gleb, "—", "не начат"},
        {"Урок курса «Русский»", gleb, "12", "12"},
        {"Скорость, 5 последних", gleb, "210 симв/мин", "210 симв/мин"},
        {"Скорость, 5 последних", boris, "—", "нет занятий"},
        {"Ошибки, 5 последних", gleb, "3,3 %", "3,3 %"},
        {"Скорость к прошлой неделе", anna, "▲ +50 симв/мин", "выше на 50 симв/мин"},
        {"Скорость к прошлой неделе", gleb, "▼ −8 симв/мин", "ниже на 8 симв/мин"},
        {"Скорость к прошлой неделе", boris, "—",
         "не с чем сравнить: нет занятий на прошлой неделе или за последнее время"},
        {"Ошибки к прошлой неделе", anna, "▼ −4,0 %", "меньше на 4,0 %"},
        {"Ошибки к прошлой неделе", gleb, "▲ +0,5 %", "больше на 0,5 %"},
        {"Слабые клавиши", anna, "ы а", "ы, а"},
        {"Слабые клавиши", gleb, "пробел ж э", "пробел, ж, э"},
        {"Слабые клавиши", boris, "—", "нет"},
    };
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.table());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), U("Ученики класса"));
    for (const Case& c : cases) {
        const int column = ColumnNamed(c.column);
        ASSERT_GE(column, 0);
        EXPECT_EQ(Cell(c.row, column), U(c.shown)) << c.column << " " << c.row;
        QAccessibleInterface* cell = table->tableInterface()->cellAt(c.row, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), U(c.said)) << c.column << " " << c.row;
        // The cell is read with its column's name in one line.
        const QList<QAccessibleInterface*> heads = cell->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(heads.size(), 1);
        EXPECT_EQ(heads[0]->text(QAccessible::Name).replace('\n', ' '), U(c.column));
    }
    // The sort choice names the same columns.
    ASSERT_EQ(window.sortColumn()->count(), model()->columnCount());
    EXPECT_EQ(window.sortColumn()->itemText(ColumnNamed("Слабые клавиши")), U("Слабые клавиши"));
}

// Whether the column's figures run from the least to the most (or the other way) down the table.
bool InOrder(const QAbstractItemModel& model, int column, Qt::SortOrder order) {
    for (int r = 1; r < model.rowCount(); ++r) {
        const QVariant above = model.data(model.index(r - 1, column), ClassTableModel::kSortRole);
        const QVariant below = model.data(model.index(r, column), ClassTableModel::kSortRole);
        const bool text = above.typeId() == QMetaType::QString;
        const double step = text ? QString::localeAwareCompare(below.toString(), above.toString())
                                 : below.toDouble() - above.toDouble();
        if (order == Qt::AscendingOrder ? step < 0 : step > 0) return false;
    }
    return true;
}

// A click on a column's head sorts by it, a second click the other way; each column sorts by its
// figure (a missing one first), not by its text.
TEST_F(ClassWindowTest, SortsByEveryColumnFromItsHeadAndFromTheKeyboard) {
    ShowLoaded();
    EXPECT_EQ(Learners(), (QStringList{"anna", "boris", "gleb", "vera"}));
    // The order where the figures differ; every column is checked to be in order.
    const struct {
        const char* column;
        QStringList ascending;  // empty: some learners share a figure
    } cases[] = {
        {"Класс", {}},
        {"Ученик", {"anna", "boris", "gleb", "vera"}},
        {"Последнее занятие", {"boris", "vera", "gleb", "anna"}},
        {"Время за неделю", {"boris", "vera", "gleb", "anna"}},
        {"Упражнений за неделю", {"boris", "vera", "anna", "gleb"}},
        {"Урок курса «English»", {}},
        {"Урок курса «Русский»", {"boris", "vera", "anna", "gleb"}},
        {"Скорость, 5 последних", {"boris", "vera", "anna", "gleb"}},
        {"Ошибки, 5 последних", {"boris", "anna", "gleb", "vera"}},
        {"Скорость к прошлой неделе", {"boris", "gleb", "vera", "anna"}},
        {"Ошибки к прошлой неделе", {"boris", "anna", "vera", "gleb"}},
        {"Слабые клавиши", {"boris", "vera", "gleb", "anna"}},
    };
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(model()->columnCount()));
    QHeaderView* header = window.table()->horizontalHeader();
    const auto clickHead = [&](int column) {
        window.table()->scrollTo(model()->index(0, column));
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    for (const auto& c : cases) {
        const int column = ColumnNamed(c.column);
        ASSERT_GE(column, 0);
        if (header->sortIndicatorSection() == column) clickHead(column);  // away from it first
        clickHead(column);
        ASSERT_EQ(header->sortIndicatorSection(), column) << c.column;
        const Qt::SortOrder first = header->sortIndicatorOrder();
        if (first == Qt::DescendingOrder) clickHead(column);
        ASSERT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder) << c.column;
        EXPECT_TRUE(InOrder(*model(), column, Qt::AscendingOrder)) << c.column;
        if (!c.ascending.isEmpty()) {
            EXPECT_EQ(Learners(), c.ascending) << c.column;
        }
        EXPECT_EQ(window.sortColumn()->currentIndex(), column);
        EXPECT_FALSE(window.sortDescending()->isChecked());
        clickHead(column);
        EXPECT_TRUE(InOrder(*model(), column, Qt::DescendingOrder)) << c.column;
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        if (!c.ascending.isEmpty()) {
            EXPECT_EQ(Learners(), descending) << c.column;
        }
        EXPECT_TRUE(window.sortDescending()->isChecked());
    }
    // Without a mouse: the column chosen in the list, the order by the check box.
    window.sortColumn()->setFocus();
    const int speed = ColumnNamed("Скорость, 5 последних");
    while (window.sortColumn()->currentIndex() != speed) {
        QTest::keyClick(window.sortColumn(),
                        window.sortColumn()->currentIndex() < speed ? Qt::Key_Down : Qt::Key_Up);
    }
    EXPECT_EQ(header->sortIndicatorSection(), speed);
    window.sortDescending()->setChecked(true);
    EXPECT_EQ(Learners(), (QStringList{"gleb", "anna", "vera", "boris"}));
    window.sortDescending()->setChecked(false);
    EXPECT_EQ(Learners(), (QStringList{"boris", "vera", "anna", "gleb"}));
}

// Opened at 200 % or zoomed to it, the table's text, heads and rows are twice as large.
TEST_F(ClassWindowTest, FollowsTheZoom) {
    ShowLoaded();
    const auto sizes = [](ClassWindow& w) {
        return std::map<std::string, int>{
            {"font", w.font().pixelSize()},
            {"table font", w.table()->font().pixelSize()},
            {"heads", w.table()->horizontalHeader()->font().pixelSize()},
            {"row", w.table()->verticalHeader()->defaultSectionSize()},
            {"margin", w.layout()->contentsMargins().left()},
        };
    };
    const std::map<std::string, int> at100 = sizes(window);
    EXPECT_EQ(at100.at("font"), 11);
    window.setProperty("zoom", 200);
    EXPECT_EQ(window.Zoom(), 200);
    for (const auto& [name, size] : sizes(window)) {
        EXPECT_NEAR(size, 2 * at100.at(name), 1) << name;
    }
    EXPECT_EQ(window.table()->verticalScrollBar()->style()->pixelMetric(QStyle::PM_ScrollBarExtent,
                                                                        nullptr, window.table()),
              2 * QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    window.SetZoom(100);
    EXPECT_EQ(sizes(window), at100);
}

// A click or Enter on a learner opens their statistics, on a history of their runs from the
// server, titled with their name.
TEST_F(ClassWindowTest, AClickOrEnterOpensTheLearnersStatistics) {
    reader->runs["gleb"] = {ServerRun(1, kNow - 3 * kDay, 11, 200),
                            ServerRun(2, kNow - 2 * kDay, 12, 220)};
    reader->runs["anna"] = {ServerRun(3, kNow - kDay, 8, 130)};
    ShowLoaded();
    const QModelIndex gleb = model()->index(RowOf("gleb"), 2);
    QTest::mouseClick(window.table()->viewport(), Qt::LeftButton, {},
                      window.table()->visualRect(gleb).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.LearnerWindow("gleb") != nullptr; }, 10'000));
    QWidget* statistics = window.LearnerWindow("gleb");
    EXPECT_EQ(statistics->windowTitle(), U("Статистика — gleb"));
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_EQ(opened.profileKey, "gleb");
    ASSERT_NE(opened.history, nullptr);
    const std::vector<RunRecord> runs = opened.history->Runs(opened.profileKey, {});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].speedCpm, 220);
    EXPECT_EQ(opened.history->CourseTable(opened.profileKey, RussianCourse().Name()).size(), 2u);
    EXPECT_EQ(window.status()->text(), U("Открыта статистика ученика gleb."));

    window.table()->setFocus();
    window.table()->setCurrentIndex(model()->index(RowOf("anna"), 1));
    QTest::keyClick(window.table(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.LearnerWindow("anna") != nullptr; }, 10'000));
    EXPECT_EQ(opened.count, 2);
    EXPECT_EQ(window.LearnerWindow("anna")->windowTitle(), U("Статистика — anna"));
    EXPECT_EQ(opened.history->Runs("anna", {}).size(), 1u);
    // The learners' windows follow the zoom.
    window.SetZoom(150);
    EXPECT_EQ(window.LearnerWindow("anna")->property("zoom").toInt(), 150);
}

TEST_F(ClassWindowTest, ALearnersRunsThatCannotBeReadAreToldInTheWindow) {
    ShowLoaded();
    reader->failure = ClassError(ClassFailure::kClosed, "Соединение с сервером класса прервалось.");
    window.OpenLearner(RowOf("vera"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.status()->text().startsWith(U("Не удалось")); },
                                10'000));
    EXPECT_EQ(window.status()->text(),
              U("Не удалось прочитать занятия ученика vera с сервера: Соединение с сервером "
                "класса прервалось."));
    EXPECT_EQ(window.LearnerWindow("vera"), nullptr);
}

// Tab reaches every control in the order they stand, the table among them, and comes round.
TEST_F(ClassWindowTest, TabGoesThroughTheWindowInTheOrderItStands) {
    ShowLoaded();
    QApplication::setActiveWindow(&window);
    window.table()->setFocus();
    QStringList passed;
    for (int i = 0; i < 6; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const auto* button = qobject_cast<QPushButton*>(focus);
        passed << (button != nullptr ? button->text() : focus->metaObject()->className());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(passed.join(", "), U("QTableView, QLabel, Обновить, Закрыть, QComboBox, QCheckBox"));
    EXPECT_EQ(QApplication::focusWidget(), window.table());
    // The table, entered, shows its first row chosen.
    EXPECT_TRUE(window.table()->currentIndex().isValid());
}

// Names with quotes, markup and ten thousand characters are shown and said as they are.
TEST_F(ClassWindowTest, HostileNamesAreShownAsTheyAre) {
    const std::string markup = "<b>'); DROP TABLE runs; --</b>";
    const std::string longName(10'000, 'x');
    reader->rows[0].learner = markup;
    reader->rows[1].learner = longName;
    reader->rows[2].classRole = "5 \\\"А\"";
    ShowLoaded();
    const QStringList learners = Learners();
    EXPECT_TRUE(learners.contains(QString::fromStdString(markup)));
    EXPECT_TRUE(learners.contains(QString::fromStdString(longName)));
    // A column is never wider than a few hundred pixels, whatever it holds.
    for (int c = 0; c < model()->columnCount(); ++c) {
        EXPECT_LE(window.table()->horizontalHeader()->sectionSize(c), 320) << c;
    }
    reader->failure = ClassError(ClassFailure::kClosed, "Соединение прервалось.");
    window.OpenLearner(static_cast<int>(learners.indexOf(QString::fromStdString(markup))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.status()->text().startsWith(U("Не удалось")); },
                                10'000));
    EXPECT_EQ(window.status()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(window.status()->text().contains(QString::fromStdString(markup)));
}

// The README's picture of the window, when asked for: CLASS_WINDOW_PICTURE names the file.
TEST_F(ClassWindowTest, PictureOfAMadeUpClass) {
    ShowLoaded();
    const char* path = std::getenv("CLASS_WINDOW_PICTURE");
    if (path == nullptr) GTEST_SKIP() << "CLASS_WINDOW_PICTURE not set";
    window.resize(1440, 290);
    window.table()->setFocus();
    window.table()->setCurrentIndex(model()->index(RowOf("gleb"), 1));
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QString::fromLocal8Bit(path)));
}

// The main window shows "Класс" and opens it on F7 only for a role the server says teaches.
struct MainWindowClass : ::testing::Test {
    TempDir dir;
    MainWindow window{dir / "tappalundo.ini"};
    std::shared_ptr<FakeReader> reader = std::make_shared<FakeReader>();

    void PressF7() {
        QTest::keyClick(window.findChild<QWidget*>("Memo1"), Qt::Key_F7);
        QApplication::processEvents();
    }
    bool Listed() const { return window.menuBar()->actions().contains(window.classItem()); }
};

TEST_F(MainWindowClass, WithoutAClassServerThereIsNoClassItem) {
    ASSERT_NE(window.classItem(), nullptr);
    EXPECT_FALSE(Listed());
    PressF7();
    EXPECT_EQ(window.classWindow(), nullptr);
}

TEST_F(MainWindowClass, ATeacherGetsTheItemAndTheKey) {
    window.SetClassReader(reader);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Listed(); }, 10'000));
    EXPECT_TRUE(window.classItem()->isEnabled());
    QStringList captions;
    for (QAction* a : window.menuBar()->actions()) captions << a->text();
    EXPECT_EQ(captions.join("|"),
              U("Печать из файла|Зайти под именем ...|СТОП|Класс|О программе|Выход"));
    EXPECT_EQ(window.classItem()->text(), U("Класс"));
    // The menu's keyboard mark reaches it: F10 marks the first item, Right the next but
    // "СТОП", passed over while nothing runs.
    QWidget* memo = window.findChild<QWidget*>("Memo1");
    QTest::keyClick(memo, Qt::Key_F10);
    for (int i = 0; i < 2; ++i) QTest::keyClick(memo, Qt::Key_Right);
    EXPECT_EQ(window.menuBar()->activeAction(), window.classItem());
    QTest::keyClick(memo, Qt::Key_Escape);
    // F7 is a command's key, never a typed character.
    const QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    EXPECT_EQ(KeyCommandOf(f7), KeyCommand::kClass);
    PressF7();
    ASSERT_NE(window.classWindow(), nullptr);
    EXPECT_TRUE(window.classWindow()->isVisible());
    EXPECT_EQ(window.classWindow()->windowTitle(), U("Класс"));
    // It takes the main window's zoom, and follows it.
    window.SetZoom(150);
    EXPECT_EQ(window.classWindow()->Zoom(), window.Zoom());
}

TEST_F(MainWindowClass, ALearnerOrAServerDownGetsNeither) {
    reader->teaches = false;
    window.SetClassReader(reader);
    auto down = std::make_shared<FakeReader>();
    down->failure = ClassError(ClassFailure::kUnreachable, "нет сети");
    // The answer is posted before the thread that asked lets go of the reader.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.use_count() == 2; }, 10'000));
    QApplication::processEvents();
    EXPECT_FALSE(Listed());
    PressF7();
    EXPECT_EQ(window.classWindow(), nullptr);

    window.SetClassReader(down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return down.use_count() == 2; }, 10'000));
    QApplication::processEvents();
    EXPECT_FALSE(Listed());
    // F7 asks again once the server is back, and opens the window for a teacher.
    down->failure.reset();
    PressF7();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.classWindow() != nullptr; }, 10'000));
    EXPECT_TRUE(Listed());
}

}  // namespace
