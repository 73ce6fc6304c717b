/*
 * Builds a small frameless box of labels and makes one of them, the contact address, work as a
 * link. The constructor puts everything on panel1_ and installs the dialog as event filter on both
 * the panel and the address label. The filter then steers the rest: mouse moves and focus changes
 * end in SetLabel1Colour, a click or a key on the address in WriteMail, which falls back to the
 * clipboard. The smaller font has to be set before the labels are made, as each is sized to its
 * text on creation.
 */
#include "qt/about_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "app/tform1.h"
#include "qt/desktop_text.h"
#include "qt/focus_ring.h"
#include "qt/program_end.h"
#include "qt/translations.h"

namespace {

// `parent` owns the label and deletes it, so callers need not keep the pointer.
QLabel* PlaceLabel(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle("About");
    setObjectName("AboutBox");
    setFixedSize(247, 140);
    // The labels' places were laid out for a narrow 8-point face: in DejaVu Sans a pixel
    // smaller than the window's, "Version" ends a space before "1.0" begins.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);

    panel1_ = new QFrame(this);
    panel1_->setObjectName("Panel1");
    panel1_->setGeometry(0, 0, 247, 140);
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1_->setLineWidth(2);
    // Without tracking, Qt sends moves only while a button is held, and hovering would not change
    // the address's colour.
    panel1_->setMouseTracking(true);
    panel1_->installEventFilter(this);

    PlaceLabel(panel1_, "Product Name: TAPPALUNDO", 8, 16)->setObjectName("ProductName");
    PlaceLabel(panel1_, "Version", 8, 40)->setObjectName("Version");
    PlaceLabel(panel1_, "1.0", 48, 40)->setObjectName("Label2");
    PlaceLabel(panel1_, "Comments", 8, 72)->setObjectName("Comments");
    label1_ = PlaceLabel(panel1_, kContactAddress, 80, 72);
    label1_->setObjectName("Label1");
    label1_->setToolTip(Qtr("AboutBox", "Пожелания и предложения?"));
    label1_->setCursor(Qt::PointingHandCursor);
    label1_->setMouseTracking(true);
    label1_->installEventFilter(this);
    // Reached with Tab too, turning blue as under the mouse; Enter or Space opens the mail.
    label1_->setFocusPolicy(Qt::TabFocus);
    FocusRing::Around(label1_, 2);
    SetLabel1Colour(Qt::black);

    auto* ok = new QPushButton("OK", panel1_);
    ok->setObjectName("OKButton");
    ok->setGeometry(87, 100, 75, 25);
    ok->setDefault(true);
    FocusRing::On(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();  // the box opens with OK focused: Enter closes it
    FitPlacesToDesktopText(*this);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Taking off the box's own centre gives its top left corner: at 247 by 140 on a 1920 by
        // 1080 screen at the origin, (959, 539) less (123, 69) is (836, 470).
        move(screen->geometry().center() - rect().center());
    }
}

void TAboutBox::SetLabel1Colour(const QColor& colour) {
    QPalette palette = label1_->palette();
    // Changes a copy of the label's palette, so its other colours stay as they are.
    palette.setColor(QPalette::WindowText, colour);
    label1_->setPalette(palette);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // A move seen by the panel means the mouse is off the address, so black comes back without
        // waiting for a leave event.
        SetLabel1Colour(watched == label1_ ? Qt::blue : Qt::black);
        // Consumed, or the label's move would reach the panel beneath and turn it black again.
        return watched == label1_;
    }
    // The underline tells keyboard focus from the mouse's plain blue. The event is not consumed:
    // it goes on to the label through the base class.
    if (watched == label1_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        SetLabel1Colour(in ? Qt::blue : Qt::black);
        QFont font = label1_->font();
        font.setUnderline(in);
        label1_->setFont(font);
    }
    const bool keyed = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space);
    const bool clicked = event->type() == QEvent::MouseButtonRelease &&
                         static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // Consuming the key keeps Enter from passing up to the dialog, which would press its default
    // button, OK, and close the box.
    if (watched == label1_ && (keyed || clicked)) {
        WriteMail();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::WriteMail() {
    const QUrl url(QString("mailto:%1?subject=TAPPALUNDO").arg(kContactAddress));
    // An opener given to SetMailOpener goes before the desktop's; a false from either leads to the
    // clipboard below.
    const bool opened = openMail_ ? openMail_(url) : QDesktopServices::openUrl(url);
    if (opened) {
        return;
    }
    QApplication::clipboard()->setText(kContactAddress);
    QMessageBox box(QMessageBox::Information, QString(kAppTitle),
                    Qtr("AboutBox",
                        "Почтовая программа не открылась. Адрес %1 скопирован в "
                        "буфер обмена: вставьте его в письмо.")
                        .arg(kContactAddress),
                    QMessageBox::Ok, this);
    box.setObjectName("NoMailProgram");
    RunModal(box);
}
