/*
 * Puts together the statistics window and saves a profile's runs as CSV. The constructor makes
 * four tab pages; two of them share one KeyFigures object, and all report a failed read through
 * the same status line. Closing the window does not delete it, so showEvent drops old figures when
 * it is opened again. For a save, AskAndSaveCsv asks for a path, SavePathAsTyped works out the
 * name, and SaveCsv writes the file and returns an error text or nothing.
 */
#include "qt/statistics_window.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <cerrno>
#include <exception>
#include <utility>

#include "history/history_csv.h"
#include "profiles/atomic_file.h"
#include "profiles/profile_key.h"
#include "qt/course_page.h"
#include "qt/fingers_page.h"
#include "qt/key_figures.h"
#include "qt/keyboard_page.h"
#include "qt/progress_page.h"
#include "qt/text_convert.h"
#include "text/utf8_message.h"

namespace {

// The layout the profile last typed in; the course's own before the first run.
Layout FirstLayout(const RunHistory& history, const std::string& profileKey, const Course& course) {
    // A history that cannot be read must not stop the window from opening, so the exception ends
    // here and the course's layout stands in.
    try {
        return history.LastLayout(profileKey).value_or(course.TypedOn());
    } catch (const std::exception&) {
        return course.TypedOn();  // the page that reads the figures tells what went wrong
    }
}

}  // namespace

// The window keeps a reference to the history, which must therefore outlive it. The key is moved
// into the member, so the body uses profileKey_ and not the emptied parameter.
StatisticsWindow::StatisticsWindow(const RunHistory& history, std::string profileKey,
                                   const Course& course, int minSpeed, int maxErrorPercent,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), profileKey_(std::move(profileKey)) {
    setWindowTitle(QString::fromUtf8("Статистика"));
    figures_ =
        new KeyFigures(history, profileKey_, FirstLayout(history, profileKey_, course), this);

    // The label shows rich text, so the name is escaped; otherwise a "<" in it would be read as
    // markup.
    auto* who = new QLabel(QString::fromUtf8("Пользователь: <b>%1</b>")
                               .arg(FromCp1251(DisplayName(profileKey_)).toHtmlEscaped()),
                           this);
    tabs_ = new QTabWidget(this);
    progress_ = new ProgressPage(history, profileKey_, course, minSpeed, maxErrorPercent, tabs_);
    keyboard_ = new KeyboardPage(*figures_, tabs_);
    fingers_ = new FingersPage(*figures_, tabs_);
    course_ = new CoursePage(history, profileKey_, course, tabs_);
    tabs_->addTab(progress_, QString::fromUtf8("Скорость и ошибки"));
    tabs_->addTab(keyboard_, QString::fromUtf8("Клавиатура"));
    tabs_->addTab(fingers_, QString::fromUtf8("Пальцы и сочетания"));
    tabs_->addTab(course_, QString::fromUtf8("Курс"));
    for (LazyPage* page : {static_cast<LazyPage*>(progress_), static_cast<LazyPage*>(keyboard_),
                           static_cast<LazyPage*>(fingers_), static_cast<LazyPage*>(course_)}) {
        // The callback reads status_ when it runs, not when it is set. The label is made further
        // down, so no page may report a failure before the constructor gets there.
        page->SetOnFailure([this](const QString& message) {
            status_->setText(QString::fromUtf8("Не удалось прочитать историю: %1").arg(message));
        });
    }

    train_ = new QPushButton(QString::fromUtf8("Тренировать слабые клавиши"), this);
    train_->hide();
    connect(train_, &QPushButton::clicked, this, [this] {
        if (onTrain_) onTrain_();
    });
    auto* save = new QPushButton(QString::fromUtf8("Сохранить в CSV…"), this);
    connect(save, &QPushButton::clicked, this, &StatisticsWindow::AskAndSaveCsv);
    auto* close = new QPushButton(QString::fromUtf8("Закрыть"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Escape as a QDialog does, hence the shortcut.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    status_ = new QLabel(this);
    status_->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(train_);
    buttons->addWidget(status_, 1);
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(who);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    resize(960, 680);
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    // Runs recorded since the last showing; a window brought back from the task bar is not new.
    if (shown_ && !event->spontaneous()) {
        // The keyboard and finger pages draw on these shared figures, so marking the pages stale
        // would not be enough by itself.
        figures_->Forget();
        for (int i = 0; i < tabs_->count(); ++i) {
            // The cast holds only while every tab's widget is a LazyPage; a tab of another kind
            // would need its own handling here.
            static_cast<LazyPage*>(tabs_->widget(i))->MarkStale();
        }
    }
    shown_ = true;
    QWidget::showEvent(event);
}

// An empty function hides the button again.
void StatisticsWindow::SetOnTrainWeakKeys(std::function<void()> onTrain) {
    onTrain_ = std::move(onTrain);
    train_->setVisible(static_cast<bool>(onTrain_));
}

QString StatisticsWindow::SaveCsv(const QString& path) const {
    std::string csv;
    try {
        // A default RunFilter is passed along with the profile's key. Reading can throw, and the
        // exception becomes the returned message.
        csv = HistoryCsv(history_.Runs(profileKey_, RunFilter{}));
    } catch (const std::exception& e) {
        return QString::fromUtf8("Не удалось прочитать историю: %1")
            .arg(QString::fromUtf8(e.what()));
    }
    // A spreadsheet takes UTF-8 for UTF-8 by its byte-order mark.
    csv.insert(0, "\xEF\xBB\xBF");
    if (!WriteFileAtomically(QFile::encodeName(path).toStdString(), csv)) {
        return QString::fromUtf8("Не удалось сохранить файл «%1»: %2")
            .arg(QDir::toNativeSeparators(path), QString::fromStdString(SystemErrorUtf8(errno)));
    }
    return {};
}

QString SavePathAsTyped(const QFileDialog& dialog) {
    // Qt reads a name with double quotes as a list of quoted names ("a" "b"): such a name is
    // taken as the field holds it.
    const auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
    // The field is found by the object name it has in Qt's own dialog, not in a native one.
    // Without it the typed text counts as empty and the dialog's selection is used.
    const QString typed = edit != nullptr ? edit->text().trimmed() : QString();
    if (!typed.contains('"')) {
        return dialog.selectedFiles().isEmpty() ? QString() : dialog.selectedFiles().front();
    }
    // A relative name is taken from the folder on show: a"b typed in /home/u gives /home/u/a"b,
    // and with the default suffix csv, /home/u/a"b.csv.
    QString path = QDir::isAbsolutePath(typed) ? typed : dialog.directory().filePath(typed);
    if (QFileInfo(path).suffix().isEmpty() && !dialog.defaultSuffix().isEmpty()) {
        path += '.' + dialog.defaultSuffix();
    }
    return path;
}

void StatisticsWindow::AskAndSaveCsv() {
    QString name = FromCp1251(DisplayName(profileKey_));
    // A slash would split the suggested name into folders: the user "a/b" gets tappalundo-a_b.csv.
    name.replace('/', '_');
    QFileDialog dialog(this, QString::fromUtf8("Сохранить историю в CSV"),
                       QDir::home().filePath(QString::fromUtf8("tappalundo-%1.csv").arg(name)),
                       QString::fromUtf8("Таблицы CSV (*.csv);;Все файлы (*)"));
    // SavePathAsTyped looks for the name field among the dialog's children, which only Qt's own
    // dialog has.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("csv");
    if (dialog.exec() != QDialog::Accepted) return;
    const QString path = SavePathAsTyped(dialog);
    if (path.isEmpty()) return;
    const QString failure = SaveCsv(path);
    if (failure.isEmpty()) {
        status_->setText(
            QString::fromUtf8("История сохранена в «%1».").arg(QDir::toNativeSeparators(path)));
    } else {
        QMessageBox::warning(this, QString::fromUtf8("Статистика"), failure);
    }
}
