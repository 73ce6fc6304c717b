/*
 * Shares out a table's width among the columns its header was set to stretch, taking over that
 * work from the header. Viewport resizes lead straight to Arrange, while changes of contents, font
 * or style go through Later, which merges a burst into one pass. The first Arrange records which
 * columns stretch, and later passes rely on that list, so the stretch modes must be set before it
 * runs.
 */
#include "qt/statistics/whole_columns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>

// The view is the new object's parent and deletes it, so the pointer need not be kept.
void WholeColumns::Keep(QTableView* view) { new WholeColumns(view); }

WholeColumns::WholeColumns(QTableView* view) : QObject(view), view_(view) {
    view->installEventFilter(this);
    // The viewport narrows without the table when its scroll bar comes.
    view->viewport()->installEventFilter(this);
    // A column sized to its contents takes its width after the others were given theirs.
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        // Arrange resizes the stretched columns itself; reacting to those would set off one pass
        // after another.
        if (found_ && !stretched_.contains(column)) Later();
    });
    // The model is connected once, here, so it has to be set on the view before Keep is called.
    QAbstractItemModel* model = view->model();
    if (model == nullptr) return;
    const auto later = [this] { Later(); };
    connect(model, &QAbstractItemModel::modelReset, this, later);
    connect(model, &QAbstractItemModel::layoutChanged, this, later);
    connect(model, &QAbstractItemModel::rowsInserted, this, later);
    connect(model, &QAbstractItemModel::dataChanged, this, later);
    connect(model, &QAbstractItemModel::headerDataChanged, this, later);
}

bool WholeColumns::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            if (watched == view_->viewport()) Arrange();
            break;
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Show:
            Later();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

// Cells filled one by one are measured once, when they all are.
void WholeColumns::Later() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before arranging, so a change that comes during the pass can ask for another.
        pending_ = false;
        Arrange();
    });
}

void WholeColumns::Arrange() {
    QHeaderView* header = view_->horizontalHeader();
    if (!found_) {
        found_ = true;
        for (int i = 0; i < header->count(); ++i) {
            if (header->sectionResizeMode(i) == QHeaderView::Stretch) {
                stretched_.append(i);
                // A header sizes its Stretch sections itself and would override the widths set
                // below; Fixed leaves them to this class.
                header->setSectionResizeMode(i, QHeaderView::Fixed);
            }
        }
    }
    if (stretched_.isEmpty()) return;
    QList<int> needs;
    int needed = 0;
    int widest = 0;
    for (int column : stretched_) {
        // The cast is needed because QTableView makes sizeHintForColumn protected, while its base
        // class has it public.
        const int need =
            std::max(header->sectionSizeHint(column),
                     static_cast<QAbstractItemView*>(view_)->sizeHintForColumn(column));
        needs.append(need);
        needed += need;
        widest = std::max(widest, need);
    }
    int others = 0;
    for (int i = 0; i < header->count(); ++i) {
        if (!stretched_.contains(i) && !header->isSectionHidden(i))
            others += header->sectionSize(i);
    }
    const int count = static_cast<int>(stretched_.size());
    const int room = std::max(0, view_->viewport()->width() - others);
    // Needs of 50, 80 and 60 in a room of 300 give 100 each, as 3 × 80 fits. In a room of 220 it
    // does not, so the 30 left over is split and they get 60, 90 and 70.
    const bool equal = widest * count <= room;
    const int left = std::max(0, room - needed);
    for (int i = 0; i < count; ++i) {
        // The last column takes what division leaves over, as a stretched header does.
        const int share = i + 1 < count ? left / count : left - left / count * (count - 1);
        // A room of 100 for three columns gives 33, 33 and 34, so no pixel is left bare.
        const int equalShare = i + 1 < count ? room / count : room - room / count * (count - 1);
        header->resizeSection(stretched_[i], equal ? equalShare : needs[i] + share);
    }
    const QScrollBar* bar = view_->verticalScrollBar();
    const int barWidth = bar != nullptr && bar->isVisible() ? bar->sizeHint().width() : 0;
    view_->setMinimumWidth(needed + others + 2 * view_->frameWidth() + barWidth);
}
