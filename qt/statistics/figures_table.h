#pragma once

#include <QStringList>
#include <QTableView>
#include <functional>

// The figures a chart draws, as a table: the chart's text alternative, which a screen reader
// reads cell by cell with its column's name and the keyboard reaches by Tab (and leaves by Tab;
// the arrows move within it). A cell's text is made only when it comes into sight or is asked
// for, so a table of ten thousand runs costs nothing until it is read.
class FiguresTable : public QTableView {
  public:
    using Cells = std::function<QString(int row, int column)>;

    // `name` is what a screen reader calls the table.
    FiguresTable(const QString& name, const QStringList& headers, QWidget* parent);

    void SetRows(int count, Cells cells);
    int RowCount() const;
    QString Cell(int row, int column) const;

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    class Model;
    Model* model_;
};

// A table made for the keyboard: Tab leaves it, a row is chosen whole, and the row in focus
// shows as chosen. For the statistics window's other tables.
void MakeKeyboardTable(QAbstractItemView* view, const QString& name);
