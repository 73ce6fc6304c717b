#include "qt/qt_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "app/tform1.h"
#include "qt/about_box.h"
#include "qt/text_convert.h"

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
    QMessageBox box(QMessageBox::NoIcon, FromCp1251(title), FromCp1251(text), standard, parent_);
    switch (box.exec()) {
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
    QMessageBox box(QMessageBox::NoIcon, QString(kAppTitle), FromCp1251(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

bool QtDialogs::OpenFile(std::string_view filter, std::string& path) {
    // Qt's own dialog looks and behaves the same on every desktop.
    const QString chosen = QFileDialog::getOpenFileName(parent_, QString(), QString(),
                                                        QtFileFilter(FromCp1251(filter)), nullptr,
                                                        QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty()) {
        return false;
    }
    path = QFile::encodeName(chosen).toStdString();
    return true;
}

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

QtDialogs::~QtDialogs() = default;

void QtDialogs::ShowAbout() {
    if (!aboutBox_) {
        aboutBox_ = std::make_unique<TAboutBox>(parent_);
    }
    aboutBox_->exec();
}
