#include "qt/program_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <csignal>

#include "app/platform.h"
#include "qt/desktop_text.h"

namespace {

int g_pipe[2] = {-1, -1};
bool g_ending = false;

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto ignored = ::write(g_pipe[1], &byte, 1);
}

// A closed dialog hands the keyboard to the modal window still open beneath it, or else to the
// window it belongs to. A window manager that gives the focus only as the pointer enters a
// window (twm) gives it to no window when a dialog goes; one that hands it back itself (openbox)
// is only asked once more.
void HandBackKeyboard(const QDialog& dialog) {
    // A popup the dialog leaves open (the file dialog's completion list, say) holds the
    // keyboard until it closes: keys pressed meanwhile would go to it and be lost.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close()) {
            break;
        }
    }
    QWidget* next = QApplication::activeModalWidget();
    if (next == nullptr && dialog.parentWidget() != nullptr) {
        next = dialog.parentWidget()->window();
    }
    if (next != nullptr && next->isVisible()) {
        next->activateWindow();
    }
}

}  // namespace

void EndProgram() {
    g_ending = true;
    // Leaves every running loop, modal ones too; a loop started later returns at once.
    QCoreApplication::exit(0);
}

bool ProgramEnding() { return g_ending; }

int RunModal(QDialog& dialog) {
    if (g_ending) {
        throw ProgramEnds{};
    }
    FollowDesktopText(dialog);
    const int result = dialog.exec();
    if (g_ending) {
        dialog.hide();
        throw ProgramEnds{};
    }
    HandBackKeyboard(dialog);
    return result;
}

void QuitOnTerminationSignals() {
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte = 0;
        while (::read(g_pipe[0], &byte, 1) > 0) {
        }
        EndProgram();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(sig, &action, nullptr);
    }
}
