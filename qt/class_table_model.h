#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <string>
#include <vector>

#include "class/class_report.h"

// The "Класс" window's table: a row per learner, a column per figure and one for the lesson
// reached in each course any learner has typed. Each cell has its text, the words a screen
// reader says for it (a trend as "выше на 12 симв/мин", not as an arrow) and a value to sort
// by (kSortRole), under which a figure that is missing comes first.
class ClassTableModel : public QAbstractTableModel {
  public:
    static constexpr int kSortRole = Qt::UserRole;

    explicit ClassTableModel(QObject* parent = nullptr);

    void SetRows(std::vector<ClassReportRow> rows);
    const ClassReportRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The columns' names in one line each, for a screen reader and the sort choice.
    QStringList ColumnNames() const;

  private:
    enum class Column {
        kClass,
        kLearner,
        kLastDay,
        kWeekTime,
        kWeekRuns,
        kLesson,  // one a course
        kSpeed,
        kErrors,
        kSpeedTrend,
        kErrorTrend,
        kWeakKeys,
    };
    Column ColumnAt(int section) const;
    QString Header(int section) const;
    QString Text(const ClassReportRow& row, int section) const;
    QString Spoken(const ClassReportRow& row, int section) const;
    QVariant SortValue(const ClassReportRow& row, int section) const;
    const int* LessonOf(const ClassReportRow& row, int section) const;

    std::vector<ClassReportRow> rows_;
    std::vector<std::string> courses_;  // the lesson columns', in name order
};
