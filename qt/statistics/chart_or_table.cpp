/*
 * Shows one of two stacked widgets, the chart at index 0 or the table's side at index 1. A tick in
 * the box goes through ShowTable and then out as Chosen, while a direct call to ShowTable stays
 * silent.
 */
#include "qt/statistics/chart_or_table.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "qt/statistics/figures_table.h"
#include "qt/translations.h"

ChartOrTable::ChartOrTable(QWidget* chart, QWidget* tableSide, FiguresTable* table,
                           const QString& instead, QWidget* parent)
    : QStackedWidget(parent),
      choice_(new QCheckBox(Qtr("ChartOrTable", "Таблица"), parent)),
      table_(table) {
    choice_->setToolTip(instead);
    choice_->setAccessibleDescription(instead);
    addWidget(chart);
    addWidget(tableSide);
    // The chart says nothing to the keyboard or a screen reader; its table does.
    chart->setFocusPolicy(Qt::NoFocus);
    for (QWidget* part : chart->findChildren<QWidget*>()) part->setFocusPolicy(Qt::NoFocus);
    connect(choice_, &QCheckBox::toggled, this, [this](bool on) {
        ShowTable(on);
        emit Chosen(on);
    });
}

bool ChartOrTable::TableShown() const { return currentIndex() == 1; }

void ChartOrTable::ShowTable(bool on) {
    // Without the blocker, setChecked would fire toggled and emit Chosen for a change the learner
    // did not make.
    const QSignalBlocker blocker(choice_);
    choice_->setChecked(on);
    setCurrentIndex(on ? 1 : 0);
    QWidget::setTabOrder(choice_, table_);
}
