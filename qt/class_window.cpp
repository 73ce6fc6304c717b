#include "qt/class_window.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <algorithm>

#include "class/learner_history.h"
#include "qt/background.h"
#include "qt/class_table_model.h"
#include "qt/layout_zoom.h"
#include "qt/statistics_module.h"
#include "qt/translations.h"
#include "qt/zoom_scale.h"
#include "qt/zoom_style.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The widest a column grows to its contents, at 100 %.
constexpr int kWidestColumn = 320;

// The size the window opens at, at 100 %.
constexpr QSize kRoomy(1240, 560);

// A size within the screen's free area, title bar and frame left aside.
QSize WithinScreen(const QWidget* window, QSize size) {
    if (const QScreen* screen = window->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() - QSize(24, 48));
    }
    return size.expandedTo(window->minimumSizeHint());
}

// The table: Enter opens the learner in focus (a plain view leaves Enter to the editor it does
// not have), Tab leaves it.
class LearnersTable : public QTableView {
  public:
    using QTableView::QTableView;
    std::function<void(int row)> onOpen;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            currentIndex().isValid() && onOpen) {
            onOpen(currentIndex().row());
            return;
        }
        QTableView::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        // A table entered by the keyboard shows where it is: its first row is chosen.
        if (!currentIndex().isValid() && model()->rowCount() > 0) {
            setCurrentIndex(model()->index(0, 1));
        }
        QTableView::focusInEvent(event);
    }
};

}  // namespace

ClassWindow::ClassWindow(std::shared_ptr<ClassReader> reader, StatisticsOpener openStatistics,
                         std::function<std::int64_t()> now, QWidget* parent)
    : QWidget(parent, Qt::Window),
      reader_(std::move(reader)),
      openStatistics_(std::move(openStatistics)),
      now_(std::move(now)),
      background_(std::make_unique<Background>()) {
    setWindowTitle(Qtr("ClassWindow", "Класс"));
    setObjectName("ClassWindow");
    model_ = new ClassTableModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(ClassTableModel::kSortRole);
    sorted_->setSortLocaleAware(true);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);

    BuildTable();

    status_ = new QLabel(this);
    status_->setObjectName("ClassStatus");
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);  // names and the server's words as they are
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    status_->setFocusPolicy(Qt::TabFocus);

    auto* reload = new QPushButton(Qtr("ClassWindow", "Обновить"), this);
    connect(reload, &QPushButton::clicked, this, &ClassWindow::Reload);
    auto* close = new QPushButton(Qtr("ClassWindow", "Закрыть"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* button : {reload, close}) button->setAutoDefault(true);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status_, 1);
    buttons->addWidget(reload);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(BuildSortChoice());
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    // Tab goes as the eye does: the order's choice, the table, what the window says, the buttons.
    QWidget* const chain[] = {sortColumn_, sortDescending_, table_, status_, reload, close};
    for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
    FillSortChoice();

    normalFont_ = font();
    layoutZoom_ = std::make_unique<LayoutZoom>(*this);
    wanted_ = kRoomy;
    given_ = WithinScreen(this, wanted_);
    resize(given_);
    table_->setFocus();
}

ClassWindow::~ClassWindow() { background_.reset(); }

void ClassWindow::BuildTable() {
    auto* table = new LearnersTable(this);
    table->onOpen = [this](int row) { OpenLearner(row); };
    table_ = table;
    table_->setObjectName("ClassTable");
    table_->setModel(sorted_);
    table_->setAccessibleName(Qtr("ClassWindow", "Ученики класса"));
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->setTabKeyNavigation(false);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setSortingEnabled(true);
    table_->sortByColumn(1, Qt::AscendingOrder);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    // A name of thousands of characters is cut short in its cell, and read whole in its tooltip.
    table_->horizontalHeader()->setMaximumSectionSize(kWidestColumn);
    connect(table_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { OpenLearner(index.row()); });
}

// The order for the keyboard: the header's clicks are the mouse's.
QLayout* ClassWindow::BuildSortChoice() {
    sortColumn_ = new QComboBox(this);
    sortColumn_->setAccessibleName(Qtr("ClassWindow", "Упорядочить по"));
    sortDescending_ = new QCheckBox(Qtr("ClassWindow", "по убыванию"), this);
    auto* sortLabel = new QLabel(Qtr("ClassWindow", "Упорядочить по:"), this);
    sortLabel->setBuddy(sortColumn_);
    connect(sortColumn_, &QComboBox::activated, this, &ClassWindow::SortFromChoice);
    connect(sortDescending_, &QCheckBox::toggled, this, &ClassWindow::SortFromChoice);
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                const QSignalBlocker quiet(sortDescending_);
                sortColumn_->setCurrentIndex(column);
                sortDescending_->setChecked(order == Qt::DescendingOrder);
            });
    auto* order = new QHBoxLayout;
    order->addWidget(sortLabel);
    order->addWidget(sortColumn_);
    order->addWidget(sortDescending_);
    order->addStretch(1);
    return order;
}

void ClassWindow::SetStatus(const QString& text) {
    status_->setText(text);
    // Heard with the table, where the keyboard is.
    table_->setAccessibleDescription(text);
}

void ClassWindow::showEvent(QShowEvent* event) {
    // Each showing reads the class anew; a window brought back from the task bar is not new.
    if (!event->spontaneous()) Reload();
    QWidget::showEvent(event);
}

void ClassWindow::Reload() {
    if (loading_) return;
    loading_ = true;
    SetStatus(Qtr("ClassWindow", "Загрузка…"));
    const std::int64_t now = now_();
    background_->Run<std::vector<ClassReportRow>>(
        [reader = reader_, now] { return reader->Report(now); },
        [this](std::shared_ptr<std::vector<ClassReportRow>> rows) {
            loading_ = false;
            ShowRows(std::move(*rows));
        },
        [this](const QString& error) {
            loading_ = false;
            SetStatus(Qtr("ClassWindow", "Не удалось прочитать класс с сервера: %1").arg(error));
        });
}

void ClassWindow::ShowRows(std::vector<ClassReportRow> rows) {
    const int column = table_->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder order = table_->horizontalHeader()->sortIndicatorOrder();
    const std::size_t count = rows.size();
    model_->SetRows(std::move(rows));
    FillSortChoice();
    table_->sortByColumn(std::min(column, model_->columnCount() - 1), order);
    // The keyboard starts on the first learner: Enter opens them at once.
    if (!table_->currentIndex().isValid() && sorted_->rowCount() > 0) {
        table_->setCurrentIndex(sorted_->index(0, 1));
    }
    SetStatus(count == 0
                  ? Qtr("ClassWindow", "В ваших классах пока нет учеников.")
                  : Qtr("ClassWindow",
                        "Учеников: %1. Щелчок или Enter на ученике открывает его статистику.")
                        .arg(count));
}

void ClassWindow::FillSortChoice() {
    const QSignalBlocker quiet(sortColumn_);
    sortColumn_->clear();
    sortColumn_->addItems(model_->ColumnNames());
    sortColumn_->setCurrentIndex(table_->horizontalHeader()->sortIndicatorSection());
}

void ClassWindow::SortFromChoice() {
    table_->sortByColumn(sortColumn_->currentIndex(),
                         sortDescending_->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QWidget* ClassWindow::LearnerWindow(const std::string& learner) const {
    const auto found = learners_.find(learner);
    return found != learners_.end() ? found->second.window.get() : nullptr;
}

void ClassWindow::OpenLearner(int row) {
    const QModelIndex index = sorted_->mapToSource(sorted_->index(row, 0));
    if (!index.isValid()) return;
    const std::string learner = model_->Row(index.row()).learner;
    // A double click is two clicks: the learner already on the way comes once.
    if (!learnersLoading_.insert(learner).second) return;
    SetStatus(Qtr("ClassWindow", "Загрузка статистики ученика %1…").arg(FromUtf8(learner)));
    background_->Run<std::unique_ptr<RunHistory>>(
        [reader = reader_, learner]() -> std::unique_ptr<RunHistory> {
            return LearnerHistory(reader->LearnersRuns(learner), LearnerProfileKey(learner));
        },
        [this, learner](std::shared_ptr<std::unique_ptr<RunHistory>> history) {
            learnersLoading_.erase(learner);
            ShowLearner(learner, std::move(*history));
        },
        [this, learner](const QString& error) {
            learnersLoading_.erase(learner);
            SetStatus(Qtr("ClassWindow", "Не удалось прочитать занятия ученика %1 с сервера: %2")
                          .arg(FromUtf8(learner), error));
        });
}

void ClassWindow::ShowLearner(const std::string& learner, std::unique_ptr<RunHistory> history) {
    learners_.erase(learner);  // the window before its history
    Learner& opened = learners_[learner];
    opened.history = std::move(history);
    opened.window.reset(openStatistics_(*opened.history, LearnerProfileKey(learner), this));
    if (!opened.window) {
        learners_.erase(learner);
        return;
    }
    opened.window->setWindowTitle(Qtr("ClassWindow", "Статистика — %1").arg(FromUtf8(learner)));
    opened.window->setProperty(kStatisticsZoomProperty, zoom_);
    opened.window->show();
    opened.window->raise();
    opened.window->activateWindow();
    SetStatus(Qtr("ClassWindow", "Открыта статистика ученика %1.").arg(FromUtf8(learner)));
}

void ClassWindow::SetNormalFont(const QFont& font) {
    normalFont_ = font;
    setFont(ScaledFont(normalFont_, zoom_ / 100.0));
    table_->horizontalHeader()->setFont(QWidget::font());
}

void ClassWindow::SetZoom(int percent) {
    if (percent == zoom_ || percent <= 0) return;
    const double from = zoom_ / 100.0;
    const double to = percent / 100.0;
    zoom_ = percent;
    setFont(ScaledFont(normalFont_, to));
    // A header keeps the font it was made with unless given its table's.
    table_->horizontalHeader()->setFont(font());
    layoutZoom_->Apply(to);
    table_->horizontalHeader()->setMaximumSectionSize(Scaled(kWidestColumn, to));
    ZoomControls(to);
    for (auto& [learner, opened] : learners_) {
        opened.window->setProperty(kStatisticsZoomProperty, percent);
    }
    ResizeForZoom(from, to);
}

void ClassWindow::ZoomControls(double factor) {
    if (zoomStyle_ == nullptr) {
        if (factor == 1.0) return;  // at 100 % the controls keep the application's style
        zoomStyle_ = new ZoomStyle();
        zoomStyle_->setParent(this);
    }
    zoomStyle_->SetFactor(factor);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindChildrenRecursively)) {
        if (child->window() != this) continue;  // a learner's window zooms by itself
        if (qobject_cast<QCheckBox*>(child) || qobject_cast<QComboBox*>(child) ||
            qobject_cast<QScrollBar*>(child)) {
            if (child->style() != zoomStyle_) child->setStyle(zoomStyle_);
            child->updateGeometry();
        }
    }
}

void ClassWindow::ResizeForZoom(double from, double to) {
    // A window the screen held smaller than asked grows back to what was asked; one the user
    // has resized since grows from that size.
    const QSize base = size() == given_ ? wanted_ : size();
    wanted_ = (QSizeF(base) * (to / from)).toSize();
    given_ = WithinScreen(this, wanted_);
    resize(given_);
}
