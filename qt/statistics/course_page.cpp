/*
 * Shows one table row for each lesson of a course, typed or not. The constructor builds an empty
 * table with fixed columns; Refresh asks the history for the profile's rows in this course and
 * walks them alongside the lesson numbers, so a lesson without a row still appears, with dashes.
 * The page keeps references to the history and the course, so both must outlive it.
 */
#include "qt/statistics/course_page.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <utility>

#include "qt/statistics/figure_text.h"
#include "qt/statistics/figures_table.h"

namespace {

QString OutcomeText(RunOutcome outcome) {
    // With no default label a compiler can warn when an outcome is added; a value outside the enum
    // gives an empty text.
    switch (outcome) {
        case RunOutcome::kPassed:
            return QString::fromUtf8("сдан");
        case RunOutcome::kFailed:
            return QString::fromUtf8("не сдан");
        case RunOutcome::kStopped:
            return QString::fromUtf8("остановлен");
        case RunOutcome::kErrorLimit:
            return QString::fromUtf8("много ошибок");
        case RunOutcome::kPacer:
            return QString::fromUtf8("отстал от темпа");
        case RunOutcome::kFinished:
            return QString::fromUtf8("набран");
        case RunOutcome::kImported:
            return QString::fromUtf8("перенесён");
    }
    return {};
}

QString CpmText(double cpm) { return Decimal(cpm, 0); }

}  // namespace

CoursePage::CoursePage(const RunHistory& history, std::string profileKey, const Course& course,
                       QWidget* parent)
    : LazyPage(parent), history_(history), profileKey_(std::move(profileKey)), course_(course) {
    table_ = new QTableWidget(0, kColumnCount, this);
    // In the order of the Column enum, which Refresh uses to index the cells.
    table_->setHorizontalHeaderLabels({
        QString::fromUtf8("Урок"),
        QString::fromUtf8("Попыток"),
        QString::fromUtf8("Лучшая\nскорость"),
        QString::fromUtf8("Лучшая:\nошибки"),
        QString::fromUtf8("Последняя\nскорость"),
        QString::fromUtf8("Последняя:\nошибки"),
        QString::fromUtf8("Последняя:\nитог"),
        QString::fromUtf8("Впервые\nсдан"),
    });
    table_->verticalHeader()->hide();
    // This overload sets all columns at once, so the call for a single column has to follow it.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A date is read whole or not at all: its column takes what it needs, the others share the
    // rest.
    table_->horizontalHeader()->setSectionResizeMode(kFirstPassed, QHeaderView::ResizeToContents);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MakeKeyboardTable(table_, QString::fromUtf8("Уроки курса"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("Курс «%1»; скорость в симв/мин.")
                                     .arg(QString::fromStdString(course.Name())),
                                 this));
    layout->addWidget(table_);
}

void CoursePage::Refresh() {
    const std::vector<CourseRow> rows = history_.CourseTable(profileKey_, course_.Name());
    const int count = course_.LessonCount();
    table_->setRowCount(count);
    const QString none = QString::fromUtf8("—");
    // The walk needs `rows` in ascending order of lesson. With rows for lessons 2 and 5, lesson 1
    // finds none, 2 takes the first, 3 steps past it and, like 4, finds none, and 5 takes the
    // second. A row beyond the course's last lesson is not shown.
    auto row = rows.begin();
    for (int lesson = 1; lesson <= count; ++lesson) {
        while (row != rows.end() && row->lesson < lesson) ++row;
        const CourseRow* typed = row != rows.end() && row->lesson == lesson ? &*row : nullptr;
        QStringList cells(kColumnCount, none);
        cells[kLesson] = QString::number(lesson);
        cells[kAttempts] = QString::number(typed ? typed->attempts : 0);
        if (typed) {
            // A lesson can have attempts and still no best result; those two cells then keep their
            // dashes.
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
            if (!typed) item->setForeground(table_->palette().color(QPalette::PlaceholderText));
            // The table takes ownership of the item and deletes the one it replaces.
            table_->setItem(lesson - 1, c, item);
        }
    }
}
