#include "qt/qt_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMessageBox>

#include "app/tform1.h"
#include "qt/about_box.h"
#include "qt/program_end.h"

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Icons and type names from the name alone. Qt's own provider reads a file whose name does not
// say its type, and closing that read drops every POSIX lock the process holds on the file:
// SQLite's on the run history among them.
class NameOnlyIconProvider : public QFileIconProvider {
  public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        return icon(info.isDir() ? QFileIconProvider::Folder : QFileIconProvider::File);
    }
    QString type(const QFileInfo& info) const override {
        return info.isDir() ? QFileIconProvider::type(info) : info.suffix();
    }
};

}  // namespace

QString QtFileFilter(const QString& barSeparated) {
    const QStringList parts = barSeparated.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    }
    return filters.join(";;");
}

IDialogs::Result QtDialogs::MessageBox(std::string_view text, std::string_view title,
                                       Buttons buttons) {
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    if (buttons == Buttons::kOkCancel) {
        standard = QMessageBox::Ok | QMessageBox::Cancel;
    } else if (buttons == Buttons::kYesNo) {
        standard = QMessageBox::Yes | QMessageBox::No;
    }
    QMessageBox box(QMessageBox::NoIcon, FromUtf8(title), FromUtf8(text), standard, parent_);
    switch (RunModal(box)) {
        case QMessageBox::Cancel:
            return Result::kCancel;
        case QMessageBox::Yes:
            return Result::kYes;
        case QMessageBox::No:
            return Result::kNo;
        default:
            return Result::kOk;
    }
}

void QtDialogs::ShowMessage(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QString(kAppTitle), FromUtf8(text), QMessageBox::Ok,
                    parent_);
    RunModal(box);
}

bool QtDialogs::OpenFile(std::string_view filter, const std::string& folder, std::string& path) {
    // Qt's own dialog looks and behaves the same on every desktop.
    NameOnlyIconProvider icons;  // outlives the dialog, whose file model holds it
    QFileDialog dialog(parent_, QString(), QFile::decodeName(folder.c_str()),
                       QtFileFilter(FromUtf8(filter)));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a typed name may lack its ".txt"
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    path = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
    return true;
}

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

QtDialogs::~QtDialogs() = default;

void QtDialogs::ShowAbout() {
    if (!aboutBox_) {
        aboutBox_ = std::make_unique<TAboutBox>(parent_);
    }
    RunModal(*aboutBox_);
}
