/*
 * Shows how a profile has fared in each lesson of a course, with the letters of the adaptive
 * lessons above when a source for them is given. The constructor builds both tables without rows.
 * Refresh fills them and can run again, since it sets the row counts and replaces the cells. It
 * updates the adaptive part first, then lays the rows from the history against the full list of
 * lessons, so a lesson without a row still appears, with dashes and in faint text.
 */
#include "qt/statistics/course_page.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "practice/adaptive_lesson.h"
#include "practice/drill.h"
#include "qt/contrast.h"
#include "qt/figure_text.h"
#include "qt/statistics/figures_table.h"
#include "qt/text_convert.h"
#include "qt/translations.h"

namespace {

QString OutcomeText(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::kPassed:
            return Qtr("CoursePage", "сдан");
        case RunOutcome::kFailed:
            return Qtr("CoursePage", "не сдан");
        case RunOutcome::kStopped:
            return Qtr("CoursePage", "остановлен");
        case RunOutcome::kErrorLimit:
            return Qtr("CoursePage", "много ошибок");
        case RunOutcome::kPacer:
            return Qtr("CoursePage", "отстал от темпа");
        case RunOutcome::kFinished:
            return Qtr("CoursePage", "набран");
        case RunOutcome::kImported:
            return Qtr("CoursePage", "перенесён");
    }
    // Reached only by a value outside the enumerators above; the cell then stays blank.
    return {};
}

QString CpmText(double cpm) { return Decimal(cpm, 0); }

}  // namespace

// The page keeps references to `history` and `course`, so both must outlive it, while the profile
// key and the adaptive source are its own.
CoursePage::CoursePage(const RunQueries& history, std::string profileKey, const Course& course,
                       QWidget* parent, AdaptiveLettersSource adaptive)
    : LazyPage(parent),
      history_(history),
      profileKey_(std::move(profileKey)),
      course_(course),
      adaptive_(std::move(adaptive)) {
    table_ = new QTableWidget(0, kColumnCount, this);
    // The heads must stand in the order of the Column enum, because Refresh places its figures by
    // those indexes.
    table_->setHorizontalHeaderLabels({
        Qtr("CoursePage", "Урок"),
        Qtr("CoursePage", "Попыток"),
        Qtr("CoursePage", "Лучшая\nскорость"),
        Qtr("CoursePage", "Лучшая:\nошибки"),
        Qtr("CoursePage", "Последняя\nскорость"),
        Qtr("CoursePage", "Последняя:\nошибки"),
        Qtr("CoursePage", "Последняя:\nитог"),
        Qtr("CoursePage", "Впервые\nсдан"),
    });
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A date is read whole or not at all: its column takes what it needs, the others share the
    // rest.
    table_->horizontalHeader()->setSectionResizeMode(kFirstPassed, QHeaderView::ResizeToContents);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MakeKeyboardTable(table_, Qtr("CoursePage", "Уроки курса"));
    adaptiveLine_ = new QLabel(this);
    adaptiveLine_->setWordWrap(true);
    adaptiveTable_ = new QTableWidget(0, 2, this);
    adaptiveTable_->setHorizontalHeaderLabels(
        {Qtr("CoursePage", "Буква"), Qtr("CoursePage", "Открыта")});
    adaptiveTable_->verticalHeader()->hide();
    adaptiveTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    adaptiveTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    adaptiveTable_->setMaximumHeight(160);
    MakeKeyboardTable(adaptiveTable_, Qtr("CoursePage", "Буквы адаптивных уроков"));
    adaptiveLine_->setVisible(static_cast<bool>(adaptive_));
    // Hidden until RefreshAdaptive finds at least one open letter.
    adaptiveTable_->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Qtr("CoursePage", "Курс «%1»; скорость в симв/мин.")
                                     .arg(QString::fromStdString(course.Name())),
                                 this));
    layout->addWidget(adaptiveLine_);
    layout->addWidget(adaptiveTable_);
    layout->addWidget(table_, 1);
}

void CoursePage::RefreshAdaptive() {
    if (!adaptive_) return;
    const AdaptiveLetters letters = adaptive_();
    const std::string order = CourseLetterOrder(course_);
    // The cap keeps the substr calls and the row loop inside the order's string, even if more
    // letters are reported as unlocked than the course has.
    const int count = std::min(letters.unlocked, static_cast<int>(order.size()));
    adaptiveTable_->setVisible(count > 0);
    if (count <= 0) {
        adaptiveLine_->setText(Qtr("CoursePage", "Адаптивные уроки (F5) ещё не начаты."));
        // Drops the rows of an earlier refresh, so that the hidden table holds no stale letters.
        adaptiveTable_->setRowCount(0);
        return;
    }
    // The text is CP1251, one byte a letter, so a count of letters serves directly as a count of
    // bytes; it becomes a QString only for display.
    const std::string open = order.substr(0, static_cast<std::size_t>(count));
    QString line = Qtr("CoursePage", "Адаптивные уроки (F5): открыты буквы %1 (%2 из %3)")
                       .arg(FromCp1251(open))
                       .arg(count)
                       .arg(order.size());
    // Indexes start at 0, so the letter at index `count` is the next to open: with 9 open, index 9
    // is the tenth. When all are open there is none to name.
    if (static_cast<std::size_t>(count) < order.size()) {
        line += Qtr("CoursePage", ", дальше: ") +
                FromCp1251(order.substr(static_cast<std::size_t>(count), 1));
    }
    adaptiveLine_->setText(line + ".");
    adaptiveTable_->setRowCount(count);
    const QString none = QString::fromUtf8("—");
    for (int i = 0; i < count; ++i) {
        // The starting text or the dash is only a fallback, which a recorded opening replaces
        // below.
        QString when = i < kAdaptiveFirstLetters ? Qtr("CoursePage", "с начала") : none;
        for (const ProfileStore::AdaptiveOpening& o : letters.openings) {
            // An opening with count 12 dates the letter at index 11. If several entries have the
            // same count, the last in the list wins.
            if (o.count == i + 1) when = LocalDate(o.at);
        }
        const QString cells[] = {FromCp1251(open.substr(static_cast<std::size_t>(i), 1)), when};
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            adaptiveTable_->setItem(i, c, item);
        }
    }
}

// Walks the lessons and the history rows together in one pass. This needs the rows in ascending
// order of lesson: with rows for lessons 2 and 5, `row` waits at 2 during lesson 1, fills lesson
// 2, then waits at 5 through lessons 3 and 4.
void CoursePage::Refresh() {
    RefreshAdaptive();
    const std::vector<CourseRow> rows = history_.CourseTable(profileKey_, course_.Name());
    const int count = course_.LessonCount();
    table_->setRowCount(count);
    const QString none = QString::fromUtf8("—");
    auto row = rows.begin();
    for (int lesson = 1; lesson <= count; ++lesson) {
        while (row != rows.end() && row->lesson < lesson) ++row;
        // Points into `rows`, which must stay unchanged while the loop runs; null means that the
        // history has no row for this lesson.
        const CourseRow* typed = row != rows.end() && row->lesson == lesson ? &*row : nullptr;
        QStringList cells(kColumnCount, none);
        cells[kLesson] = QString::number(lesson);
        cells[kAttempts] = QString::number(typed ? typed->attempts : 0);
        if (typed) {
            // A typed lesson may lack a best result or a first pass, and those cells keep their
            // dashes; its latest result is present whenever the row is.
            if (typed->best) {
                cells[kBestSpeed] = CpmText(typed->best->speedCpm);
                cells[kBestErrors] = PercentText(typed->best->errorPercent);
            }
            cells[kLastSpeed] = CpmText(typed->last.speedCpm);
            cells[kLastErrors] = PercentText(typed->last.errorPercent);
            cells[kLastOutcome] = OutcomeText(typed->last.outcome);
            if (typed->firstPassed) cells[kFirstPassed] = LocalDate(*typed->firstPassed);
        }
        for (int c = 0; c < kColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            if (!typed) {
                // Faint, as a lesson not yet tried, yet readable on the desktop's colours.
                item->setForeground(ReadableOn(table_->palette().color(QPalette::PlaceholderText),
                                               table_->palette().color(QPalette::Base)));
            }
            // Lessons count from 1 and table rows from 0. The table owns the item and deletes the
            // one it replaces.
            table_->setItem(lesson - 1, c, item);
        }
    }
}
