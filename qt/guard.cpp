/*
 * Shows a modal error box, or nothing once the program is ending.
 */
#include "qt/guard.h"

#include <QApplication>
#include <QMessageBox>

#include "app/tform1.h"
#include "qt/program_end.h"

void ReportError(QWidget* parent, const char* message) {
    if (ProgramEnding()) {
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString(kAppTitle), QString::fromUtf8(message),
                    QMessageBox::Ok, parent);
    // The program may end while the box is open.
    try {
        RunModal(box);
    } catch (const ProgramEnds&) {
    }
}
