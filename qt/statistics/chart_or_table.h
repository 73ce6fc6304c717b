#pragma once

#include <QStackedWidget>

class FiguresTable;
class QCheckBox;

// A chart and the table of its figures in one place, one of them in sight: a box the page puts
// among its choices switches to the table, which then follows the box in the Tab order. The
// window keeps every page's box alike, so a learner who reads tables chooses them once.
class ChartOrTable : public QStackedWidget {
    Q_OBJECT
  public:
    // `tableSide` is the table, or a widget that holds it with what is said above it; the box
    // "Таблица" tells what it does in its tooltip, `instead`.
    ChartOrTable(QWidget* chart, QWidget* tableSide, FiguresTable* table, const QString& instead,
                 QWidget* parent);

    QCheckBox* choice() const { return choice_; }
    FiguresTable* table() const { return table_; }
    bool TableShown() const;
    void ShowTable(bool on);

  signals:
    // The learner ticked or cleared the box.
    void Chosen(bool table);

  private:
    QCheckBox* choice_;
    FiguresTable* table_;
};
