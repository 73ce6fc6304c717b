/*
 * Checks the sign-in dialog: its layout and tab order, the test for characters that the settings
 * file cannot hold, the UTF-8 form of what was entered, and the refusal to close on text that
 * cannot be stored. The first tests use the dialog without running it. The last one runs it
 * modally, with ModalScript answering from a timer, because ShowModal does not return until the
 * dialog is closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "qt/sign_in_dialog.h"

namespace {

TEST(SignInDialog, FieldsStandWhereTheyShould) {
    TPasswordDlg dlg;
    auto inClient = [&](QWidget* w) {
        // The expected places count from a point 3 pixels inside the dialog's corner.
        return QRect(w->mapTo(&dlg, QPoint(0, 0)) - QPoint(3, 3), w->size());
    };
    EXPECT_EQ(inClient(dlg.editName()), QRect(88, 16, 177, 21));
    EXPECT_EQ(inClient(dlg.editPasw()), QRect(88, 59, 177, 21));
    EXPECT_EQ(inClient(dlg.chdefault()), QRect(16, 88, 289, 17));
    EXPECT_EQ(inClient(dlg.OKBtn()), QRect(126, 107, 75, 25));
    EXPECT_EQ(dlg.chdefault()->text(), QString::fromUtf8("Загружать при запуске программы"));
    EXPECT_TRUE(dlg.OKBtn()->isDefault());
    EXPECT_EQ(dlg.editPasw()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dlg.editPasw()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                 dlg.editPasw()),
              '*');
    EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
    // Tab goes name, password, box, OK.
    auto nextTabStop = [](QWidget* w) {
        // The focus chain is a ring that also holds widgets Tab does not stop at, such as labels,
        // so those are skipped.
        do {
            w = w->nextInFocusChain();
        } while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(nextTabStop(dlg.editName()), dlg.editPasw());
    EXPECT_EQ(nextTabStop(dlg.editPasw()), dlg.chdefault());
    EXPECT_EQ(nextTabStop(dlg.chdefault()), dlg.OKBtn());
}

TEST(SignInDialog, CharactersTheSettingsFileCannotHoldAreFound) {
    // An empty result means every character can be stored; Ё, € and № all have a place in
    // Windows-1251. Otherwise the first offender is reported, 日 and not 本.
    EXPECT_FALSE(TPasswordDlg::FirstUnstorableChar(QString::fromUtf8("Иван Ёлкин-2 €№")));
    EXPECT_EQ(TPasswordDlg::FirstUnstorableChar(QString::fromUtf8("Ivan 日本")), QChar(0x65E5));
    EXPECT_EQ(TPasswordDlg::FirstUnstorableChar(QString::fromUtf8("Ελένη")), QChar(0x395));
}

TEST(SignInDialog, NameAndPasswordAreReadAsUtf8) {
    QtSignInDialog signIn(nullptr);
    signIn.dialog().editName()->setText(QString::fromUtf8("Ёжик Иванов"));
    signIn.dialog().editPasw()->setText(QString::fromUtf8("пароль №1"));
    EXPECT_EQ(signIn.Name(), "Ёжик Иванов");
    EXPECT_EQ(signIn.Password(), "пароль №1");
    signIn.ClearName();
    signIn.ClearPassword();
    EXPECT_EQ(signIn.Name(), "");
    EXPECT_EQ(signIn.Password(), "");
}

// Answers modal windows as they open: each step gets the window that has just become modal.
class ModalScript {
  public:
    explicit ModalScript(std::deque<std::function<void(QWidget*)>> steps)
        : steps_(std::move(steps)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Polling meets the same window many times, so a step is spent only when the active
            // modal window changes. A dialog that becomes active again after a box above it has
            // closed counts as a change and gets the next step.
            if (modal == nullptr || modal == last_ || steps_.empty()) {
                return;
            }
            // The window and the step are recorded before the step runs: if it starts an event
            // loop, the timer fires again and must not repeat it.
            last_ = modal;
            auto step = std::move(steps_.front());
            steps_.pop_front();
            step(modal);
        });
        poll_.start(5);
    }
    bool done() const { return steps_.empty(); }

  private:
    std::deque<std::function<void(QWidget*)>> steps_;
    QTimer poll_;
    QWidget* last_ = nullptr;
};

TEST(SignInDialog, HoweverItIsClosedUnstorableTextNeverGetsThrough) {
    QtSignInDialog signIn(nullptr);
    int warnings = 0;
    // Built before ShowModal, which blocks. Escape on the bad text brings up the warning, Return
    // closes that, and the dialog is back for the third step, where plain text lets Escape
    // through.
    ModalScript script({
        [&](QWidget*) {
            signIn.dialog().editName()->setText(QString::fromUtf8("José"));
            signIn.dialog().editPasw()->setText(QString::fromUtf8("x✓"));
            QTest::keyClick(&signIn.dialog(), Qt::Key_Escape);
        },
        [&](QWidget* box) {
            warnings += qobject_cast<QMessageBox*>(box) != nullptr;
            QTest::keyClick(box, Qt::Key_Return);
        },
        [&](QWidget*) {
            signIn.dialog().editName()->setText("Jose");
            signIn.dialog().editPasw()->setText("x");
            QTest::keyClick(&signIn.dialog(), Qt::Key_Escape);
        },
    });
    EXPECT_FALSE(signIn.ShowModal());
    EXPECT_TRUE(script.done());
    // Both fields held a character that cannot be stored, yet one attempt to close gives a single
    // warning.
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(signIn.Name(), "Jose");
    EXPECT_EQ(signIn.Password(), "x");
}

}  // namespace
