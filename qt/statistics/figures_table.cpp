/*
 * Serves a table's cells from a function instead of stored text. SetRows hands the row count and
 * the function to the inner model, which calls the function when the view or Cell asks for a text.
 * MakeKeyboardTable holds the keyboard and selection settings, which this table shares with
 * ordinary ones.
 */
#include "qt/statistics/figures_table.h"

#include <QAbstractTableModel>
#include <QFocusEvent>
#include <QHeaderView>
#include <utility>

#include "qt/statistics/whole_columns.h"

class FiguresTable::Model : public QAbstractTableModel {
  public:
    Model(QStringList headers, QObject* parent)
        : QAbstractTableModel(parent), headers_(std::move(headers)) {}

    // `cells` is kept and called long after this returns, so it must own what it reads or be
    // outlived by it. The count and the function change together inside the reset, which makes the
    // view drop its old indexes.
    void SetRows(int count, Cells cells) {
        beginResetModel();
        count_ = count;
        cells_ = std::move(cells);
        endResetModel();
    }

    // The table is flat: a valid parent is a cell, and cells have no children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(headers_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Before the first SetRows the function is empty, and calling it would throw.
        if (!index.isValid() || !cells_) return {};
        if (role == Qt::DisplayRole) return cells_(index.row(), index.column());
        if (role == Qt::TextAlignmentRole) {
            // Names to the left, figures under their heads, as in the window's other tables.
            return QVariant::fromValue(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignCenter);
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal) return headers_.value(section);
        return section + 1;
    }

  private:
    QStringList headers_;
    int count_ = 0;
    Cells cells_;
};

void MakeKeyboardTable(QAbstractItemView* view, const QString& name) {
    view->setAccessibleName(name);
    view->setFocusPolicy(Qt::StrongFocus);
    // Otherwise Tab would step from cell to cell and hold the focus inside the table.
    view->setTabKeyNavigation(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (auto* table = qobject_cast<QTableView*>(view)) WholeColumns::Keep(table);
}

FiguresTable::FiguresTable(const QString& name, const QStringList& headers, QWidget* parent)
    : QTableView(parent), model_(new Model(headers, this)) {
    setModel(model_);
    MakeKeyboardTable(this, name);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    // Every row as high as the next: ten thousand rows are laid out by arithmetic.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
}

void FiguresTable::SetRows(int count, Cells cells) { model_->SetRows(count, std::move(cells)); }

int FiguresTable::RowCount() const { return model_->rowCount({}); }

QString FiguresTable::Cell(int row, int column) const {
    // Outside the table index() gives an invalid index, so the result is an empty string.
    return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

void FiguresTable::focusInEvent(QFocusEvent* event) {
    // A table entered by the keyboard shows where it is: its first row is chosen.
    if (!currentIndex().isValid() && RowCount() > 0) setCurrentIndex(model_->index(0, 0));
    QTableView::focusInEvent(event);
}
