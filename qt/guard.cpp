#include "qt/guard.h"

#include <QApplication>
#include <QMessageBox>

#include "app/tform1.h"
#include "qt/text_convert.h"

void ReportError(QWidget* parent, const char* message) {
    QMessageBox box(QMessageBox::Critical, QString(kAppTitle), FromMessage(message),
                    QMessageBox::Ok, parent);
    box.exec();
}
