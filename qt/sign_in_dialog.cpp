/*
 * Builds the sign-in window and shows it to the logic as a modal question with readable fields.
 * QtSignInDialog creates one TPasswordDlg on first use and keeps it, so typed text stays between
 * showings until it is cleared. Both ways of closing pass through RefuseUnstorable: OK by way of
 * accept(), anything else in the loop of ShowModal. RunModal may throw ProgramEnds through any of
 * these calls.
 */
#include "qt/sign_in_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "app/tform1.h"
#include "qt/desktop_text.h"
#include "qt/focus_ring.h"
#include "qt/program_end.h"
#include "qt/translations.h"
#include "text/cp1251.h"

namespace {

constexpr int kFrame = 3;  // the raised dialog frame around the 305 x 131 client area

}  // namespace

TPasswordDlg::TPasswordDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("PasswordDlg");
    // Frameless, it shows no title: a screen reader names it by the menu item that opens it.
    setAccessibleName(Qtr("SignInDialog", "Зайти под именем"));
    setFixedSize(305 + 2 * kFrame, 131 + 2 * kFrame);
    auto* frame = new QFrame(this);
    frame->setGeometry(0, 0, width(), height());
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(kFrame);
    auto* client = new QWidget(frame);
    client->setGeometry(kFrame, kFrame, 305, 131);

    auto* nameLabel = new QLabel(Qtr("SignInDialog", "ВАШЕ ИМЯ"), client);
    nameLabel->move(16, 24);
    editName_ = new QLineEdit(client);
    editName_->setObjectName("editName");
    editName_->setGeometry(88, 16, 177, 21);
    auto* passwordLabel = new QLabel(Qtr("SignInDialog", "ПАРОЛЬ"), client);
    passwordLabel->move(16, 65);
    editPasw_ = new QLineEdit(client);
    editPasw_->setObjectName("editPasw");
    editPasw_->setGeometry(88, 59, 177, 21);
    editPasw_->setEchoMode(QLineEdit::Password);
    editPasw_->setStyleSheet("lineedit-password-character: 42");  // "*"
    chdefault_ = new QCheckBox(Qtr("SignInDialog", "Загружать при запуске программы"), client);
    chdefault_->setObjectName("chdefault");
    chdefault_->setGeometry(16, 88, 289, 17);
    okBtn_ = new QPushButton("OK", client);
    okBtn_->setObjectName("OKBtn");
    okBtn_->setGeometry(126, 107, 75, 25);
    okBtn_->setDefault(true);
    FocusRing::On(okBtn_);  // the default button looks the same focused or not
    connect(okBtn_, &QPushButton::clicked, this, &TPasswordDlg::accept);
    setTabOrder(editName_, editPasw_);
    setTabOrder(editPasw_, chdefault_);
    setTabOrder(chdefault_, okBtn_);
    nameLabel->setBuddy(editName_);
    passwordLabel->setBuddy(editPasw_);
    FitPlacesToDesktopText(*this);

    // Done after the fitting, so that rect() has the size the dialog ends up with. At 311 x 137 on
    // a 1920 x 1080 screen whose origin is 0,0, the corner goes to 959 - 155 = 804 and 539 - 68 =
    // 471.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
}

std::optional<QChar> TPasswordDlg::FirstUnstorableChar(const QString& text) {
    for (const QChar ch : text) {
        // UnicodeToCp1251 answers 0 for a character without a Windows-1251 byte; NUL is tested
        // apart, as its own code is 0 too.
        if (ch.unicode() == 0 || UnicodeToCp1251(ch.unicode()) == 0) {
            return ch;
        }
    }
    return std::nullopt;
}

bool TPasswordDlg::RefuseUnstorable() {
    // A character the settings file cannot hold would silently turn into another one and
    // name another profile: it is refused before anything is written.
    for (QLineEdit* edit : {editName_, editPasw_}) {
        if (const auto bad = FirstUnstorableChar(edit->text())) {
            // An invisible character is named by its code, a zero-width space as "U+200b".
            const QString shown = bad->isPrint()
                                      ? QString(*bad)
                                      : QString("U+%1").arg(bad->unicode(), 4, 16, QChar('0'));
            QMessageBox box(QMessageBox::Warning, QString(kAppTitle),
                            Qtr("SignInDialog",
                                "Знак «%1» нельзя использовать в имени и пароле. Уберите его, "
                                "пожалуйста.")
                                .arg(shown),
                            QMessageBox::Ok, this);
            RunModal(box);
            // Set after the box has closed, because RunModal hands the keyboard back to the window
            // as a whole. The name is checked first, so with two bad fields the password gets its
            // message at the next try.
            edit->setFocus();
            return true;
        }
    }
    return false;
}

// Leaving out QDialog::accept() keeps the modal loop running, with the typed text in place.
void TPasswordDlg::accept() {
    if (!RefuseUnstorable()) {
        QDialog::accept();
    }
}

QtSignInDialog::~QtSignInDialog() = default;

// Even a const getter such as Name() may build the dialog, hence the mutable dialog_. With a
// parent the dialog is also that widget's child, so this object must be destroyed before the
// parent, which would otherwise delete the dialog first.
TPasswordDlg& QtSignInDialog::dialog() const {
    if (!dialog_) {
        dialog_ = std::make_unique<TPasswordDlg>(parent_);
    }
    return *dialog_;
}

bool QtSignInDialog::ShowModal() {
    // Kept outside the loop: on a repeated showing the focus stays on the field that
    // RefuseUnstorable chose.
    dialog().editName()->setFocus();
    for (;;) {
        const bool ok = RunModal(dialog()) == QDialog::Accepted;
        // Closed otherwise than by OK (Escape, say), the fields are still checked: the sign-in
        // may read them all the same.
        if (ok || !dialog().RefuseUnstorable()) {
            return ok;
        }
    }
}

std::string QtSignInDialog::Name() const { return dialog().editName()->text().toStdString(); }

void QtSignInDialog::ClearName() { dialog().editName()->clear(); }

std::string QtSignInDialog::Password() const { return dialog().editPasw()->text().toStdString(); }

void QtSignInDialog::ClearPassword() { dialog().editPasw()->clear(); }

bool QtSignInDialog::LoadAtStart() const { return dialog().chdefault()->isChecked(); }

void QtSignInDialog::SetLoadAtStart(bool checked) { dialog().chdefault()->setChecked(checked); }
