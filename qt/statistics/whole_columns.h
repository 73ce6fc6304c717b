#pragma once

#include <QList>
#include <QObject>

class QTableView;

// A table's columns that the header stretches are never narrower than their head and cells:
// they share the width equally while each still shows whole (as stretching does), otherwise
// each takes what it needs and an equal part of what is left; the table is then at least as
// wide as all of them, so the page around it scrolls rather than cut a text.
class WholeColumns : public QObject {
  public:
    // Kept by `view`, which it watches for new contents, fonts and sizes.
    static void Keep(QTableView* view);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit WholeColumns(QTableView* view);

    void Later();
    void Arrange();

    QTableView* view_;
    QList<int> stretched_;  // found at the first arrangement: the header's stretched columns
    bool found_ = false;
    bool pending_ = false;
};
