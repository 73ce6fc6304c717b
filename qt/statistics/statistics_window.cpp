#include "qt/statistics/statistics_window.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <algorithm>
#include <cerrno>
#include <exception>
#include <utility>

#include "history/history_csv.h"
#include "profiles/atomic_file.h"
#include "profiles/profile_key.h"
#include "qt/layout_zoom.h"
#include "qt/statistics/chart_or_table.h"
#include "qt/statistics/course_page.h"
#include "qt/statistics/fingers_page.h"
#include "qt/statistics/key_figures.h"
#include "qt/statistics/keyboard_page.h"
#include "qt/statistics/progress_page.h"
#include "qt/translations.h"
#include "qt/zoom_scale.h"
#include "qt/zoom_style.h"
#include "text/utf8_message.h"

namespace {

// The layout the profile last typed in; the course's own before the first run.
Layout FirstLayout(const RunQueries& history, const std::string& profileKey, const Course& course) {
    try {
        return history.LastLayout(profileKey).value_or(course.TypedOn());
    } catch (const std::exception&) {
        return course.TypedOn();  // the page that reads the figures tells what went wrong
    }
}

// A page in a frameless scroll area: it takes the whole area when there is room and scrolls
// when there is not.
QScrollArea* Scrolled(QWidget* page, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes through the page's own controls, and the area scrolls to the one in focus; the
    // area itself would be a stop that shows and says nothing.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

// The size the window opens at, at 100 %.
constexpr QSize kRoomy(960, 720);

// What a window manager's title bar and frame may take, before the window is framed.
constexpr QSize kFrameAllowance(24, 48);

// The screen's free area, title bar and frame left aside.
QSize Room(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen != nullptr ? screen->availableGeometry().size() - kFrameAllowance
                             : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

}  // namespace

StatisticsWindow::StatisticsWindow(const RunQueries& history, std::string profileKey,
                                   const Course& course, int minSpeed, int maxErrorPercent,
                                   QWidget* parent, AdaptiveLettersSource adaptive)
    : QWidget(parent, Qt::Window), history_(history), profileKey_(std::move(profileKey)) {
    setWindowTitle(Qtr("StatisticsWindow", "Статистика"));
    figures_ =
        new KeyFigures(history, profileKey_, FirstLayout(history, profileKey_, course), this);

    auto* who =
        new QLabel(Qtr("StatisticsWindow", "Пользователь: <b>%1</b>")
                       .arg(QString::fromStdString(DisplayName(profileKey_)).toHtmlEscaped()),
                   this);
    tabs_ = new QTabWidget(this);
    tabs_->setUsesScrollButtons(true);
    progress_ = new ProgressPage(history, profileKey_, course, minSpeed, maxErrorPercent, tabs_);
    keyboard_ = new KeyboardPage(*figures_, tabs_);
    fingers_ = new FingersPage(*figures_, tabs_);
    course_ = new CoursePage(history, profileKey_, course, tabs_, std::move(adaptive));
    pages_ = {progress_, keyboard_, fingers_, course_};
    const char* const titles[] = {QT_TRANSLATE_NOOP("StatisticsWindow", "Скорость и ошибки"),
                                  QT_TRANSLATE_NOOP("StatisticsWindow", "Клавиатура"),
                                  QT_TRANSLATE_NOOP("StatisticsWindow", "Пальцы и сочетания"),
                                  QT_TRANSLATE_NOOP("StatisticsWindow", "Курс")};
    for (qsizetype i = 0; i < pages_.size(); ++i) {
        tabs_->addTab(Scrolled(pages_[i], tabs_), Qtr("StatisticsWindow", titles[i]));
    }
    // A table chosen for one chart is chosen for all.
    const QList<ChartOrTable*> charts = findChildren<ChartOrTable*>();
    for (ChartOrTable* chart : charts) {
        connect(chart, &ChartOrTable::Chosen, this, [charts](bool table) {
            for (ChartOrTable* other : charts) other->ShowTable(table);
        });
    }
    for (LazyPage* page : pages_) {
        page->SetOnFailure([this](const QString& message) {
            status_->setText(
                Qtr("StatisticsWindow", "Не удалось прочитать историю: %1").arg(message));
        });
    }

    train_ = new QPushButton(Qtr("StatisticsWindow", "Тренировать слабые клавиши"), this);
    train_->hide();
    connect(train_, &QPushButton::clicked, this, [this] {
        if (onTrain_) onTrain_();
    });
    auto* save = new QPushButton(Qtr("StatisticsWindow", "Сохранить в CSV…"), this);
    connect(save, &QPushButton::clicked, this, &StatisticsWindow::AskAndSaveCsv);
    auto* close = new QPushButton(Qtr("StatisticsWindow", "Закрыть"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    // Enter presses the button in focus, as in a dialog.
    for (QPushButton* button : {train_, save, close}) button->setAutoDefault(true);

    // One row when it fits the window, else the status with its button above the others.
    trainRow_ = new QHBoxLayout;
    trainRow_->addWidget(train_);
    trainRow_->addWidget(status_, 1);
    closeRow_ = new QHBoxLayout;
    closeRow_->addStretch();
    closeRow_->addWidget(save);
    closeRow_->addWidget(close);
    buttons_ = new QBoxLayout(QBoxLayout::LeftToRight);
    buttons_->addLayout(trainRow_, 1);
    buttons_->addLayout(closeRow_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(who);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons_);
    normalFont_ = font();
    layoutZoom_ = std::make_unique<LayoutZoom>(*this);
    wanted_ = kRoomy;
    given_ = WithinScreen(wanted_);
    resize(given_);
}

StatisticsWindow::~StatisticsWindow() = default;

QSize StatisticsWindow::WithinScreen(QSize size) {
    size = size.boundedTo(Room(this));
    ArrangeButtons(size.width());
    layout()->activate();
    return size.expandedTo(minimumSizeHint());
}

void StatisticsWindow::ArrangeButtons(int width) {
    const QMargins margins = layout()->contentsMargins();
    const int inOneRow = trainRow_->minimumSize().width() + buttons_->spacing() +
                         closeRow_->minimumSize().width() + margins.left() + margins.right();
    const auto direction = width >= inOneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (buttons_->direction() != direction) buttons_->setDirection(direction);
}

void StatisticsWindow::resizeEvent(QResizeEvent* event) {
    ArrangeButtons(event->size().width());
    QWidget::resizeEvent(event);
}

void StatisticsWindow::SetNormalFont(const QFont& font) {
    normalFont_ = font;
    SetFontEverywhere(ScaledFont(normalFont_, Scale()));
}

void StatisticsWindow::SetFontEverywhere(const QFont& font) {
    setFont(font);
    // A table's header made before the window's font changed keeps the application's font
    // (Qt passes the change on to it only in part): each is given its table's.
    for (QHeaderView* header : findChildren<QHeaderView*>()) {
        header->setFont(header->parentWidget()->font());
    }
}

void StatisticsWindow::SetZoom(int percent) {
    if (percent == zoom_ || percent <= 0) return;
    const double from = Scale();
    zoom_ = percent;
    Rescale(from);
}

void StatisticsWindow::SetDesktopText(double factor) {
    if (factor == desktopText_ || factor <= 0) return;
    const double from = Scale();
    desktopText_ = factor;
    Rescale(from);
}

void StatisticsWindow::Rescale(double from) {
    const double to = Scale();
    SetFontEverywhere(ScaledFont(normalFont_, to));
    layoutZoom_->Apply(to);
    ZoomControls(to);
    for (LazyPage* page : pages_) page->SetZoom(to);
    ResizeForZoom(from, to);
}

void StatisticsWindow::ZoomControls(double factor) {
    if (zoomStyle_ == nullptr) {
        if (factor == 1.0) return;  // at 100 % the controls keep the application's style
        zoomStyle_ = new ZoomStyle();
        zoomStyle_->setParent(this);
    }
    zoomStyle_->SetFactor(factor);
    for (QWidget* child : findChildren<QWidget*>()) {
        if (qobject_cast<QCheckBox*>(child) || qobject_cast<QRadioButton*>(child) ||
            qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QComboBox*>(child) ||
            qobject_cast<QScrollBar*>(child)) {
            if (child->style() != zoomStyle_) {
                child->setStyle(zoomStyle_);
            }
            child->updateGeometry();
        }
    }
}

void StatisticsWindow::ResizeForZoom(double from, double to) {
    // A window the screen held smaller than asked grows back to what was asked; one the user
    // has resized since grows from that size.
    const QSize base = size() == given_ ? wanted_ : size();
    wanted_ = (QSizeF(base) * (to / from)).toSize();
    given_ = WithinScreen(wanted_);
    resize(given_);
    if (isVisible()) KeepOnScreen();
}

// A window that reaches past the screen's edge, its frame with it, is brought back onto it.
// Before the window manager has framed it, the frame is reckoned as large as the room left for
// it.
void StatisticsWindow::KeepOnScreen() {
    if (screen() == nullptr) return;
    const QRect room = screen()->availableGeometry();
    QRect frame = frameGeometry();
    QSize around = frame.size() - geometry().size();
    if (around.isEmpty()) around = kFrameAllowance;
    frame.setSize(given_ + around);
    if (room.contains(frame)) return;
    frame.moveRight(std::min(frame.right(), room.right()));
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveTop(std::max(frame.top(), room.top()));
    move(frame.topLeft());
}

void StatisticsWindow::ShowPage(LazyPage* page) {
    const qsizetype index = pages_.indexOf(page);
    if (index >= 0) tabs_->setCurrentIndex(static_cast<int>(index));
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    // Runs recorded since the last showing; a window brought back from the task bar is not new.
    if (shown_ && !event->spontaneous()) {
        figures_->Forget();
        for (LazyPage* page : pages_) page->MarkStale();
    }
    shown_ = true;
    if (!event->spontaneous()) {
        KeepOnScreen();
        // A window manager may place the window anew, past the screen's edge for one as large
        // as the screen: it is brought back once there and framed.
        placing_ = true;
    }
    QWidget::showEvent(event);
}

void StatisticsWindow::moveEvent(QMoveEvent* event) {
    if (placing_ && frameGeometry().size() != size()) {
        placing_ = false;
        KeepOnScreen();
    }
    QWidget::moveEvent(event);
}

void StatisticsWindow::SetOnTrainWeakKeys(std::function<void()> onTrain) {
    onTrain_ = std::move(onTrain);
    train_->setVisible(static_cast<bool>(onTrain_));
}

QString StatisticsWindow::SaveCsv(const QString& path) const {
    std::string csv;
    try {
        csv = HistoryCsv(history_, profileKey_);
    } catch (const std::exception& e) {
        return Qtr("StatisticsWindow", "Не удалось прочитать историю: %1")
            .arg(QString::fromUtf8(e.what()));
    }
    // A spreadsheet takes UTF-8 for UTF-8 by its byte-order mark.
    csv.insert(0, "\xEF\xBB\xBF");
    if (!WriteExport(QFile::encodeName(path).toStdString(), csv)) {
        return Qtr("StatisticsWindow", "Не удалось сохранить файл «%1»: %2")
            .arg(QDir::toNativeSeparators(path), QString::fromStdString(SystemErrorUtf8(errno)));
    }
    return {};
}

QString SavePathAsTyped(const QFileDialog& dialog) {
    // Qt reads a name with double quotes as a list of quoted names ("a" "b"): such a name is
    // taken as the field holds it.
    const auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
    const QString typed = edit != nullptr ? edit->text().trimmed() : QString();
    if (!typed.contains('"')) {
        return dialog.selectedFiles().isEmpty() ? QString() : dialog.selectedFiles().front();
    }
    QString path = QDir::isAbsolutePath(typed) ? typed : dialog.directory().filePath(typed);
    if (QFileInfo(path).suffix().isEmpty() && !dialog.defaultSuffix().isEmpty()) {
        path += '.' + dialog.defaultSuffix();
    }
    return path;
}

void StatisticsWindow::AskAndSaveCsv() {
    QString name = QString::fromStdString(DisplayName(profileKey_));
    name.replace('/', '_');
    QFileDialog dialog(this, Qtr("StatisticsWindow", "Сохранить историю в CSV"),
                       QDir::home().filePath(QString::fromUtf8("tappalundo-%1.csv").arg(name)),
                       Qtr("StatisticsWindow", "Таблицы CSV (*.csv);;Все файлы (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFont(font());  // a window of its own, it would not take the zoomed font
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("csv");
    if (dialog.exec() != QDialog::Accepted) return;
    const QString path = SavePathAsTyped(dialog);
    if (path.isEmpty()) return;
    const QString failure = SaveCsv(path);
    if (failure.isEmpty()) {
        status_->setText(Qtr("StatisticsWindow", "История сохранена в «%1».")
                             .arg(QDir::toNativeSeparators(path)));
    } else {
        QMessageBox box(QMessageBox::Warning, Qtr("StatisticsWindow", "Статистика"), failure,
                        QMessageBox::Ok, this);
        box.setFont(font());
        box.exec();
    }
}
