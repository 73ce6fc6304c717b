/*
 * Shows a short message centred in a strip of its parent, holds it for a while, then fades it out
 * and hides it. ShowMessage starts the `shown_` timer, its timeout starts `fade_`, and the end of
 * the fade hides the label. A new message or HideHint can break in at any stage, so both stop what
 * is running.
 */
#include "qt/hint_overlay.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

#include "keyboard/typing_hint.h"

HintOverlay::HintOverlay(QWidget* parent, const QRect& strip)
    : QLabel(parent),
      strip_(strip),
      opacity_(new QGraphicsOpacityEffect(this)),
      fade_(new QPropertyAnimation(opacity_, "opacity", this)),
      shown_(new QTimer(this)) {
    setObjectName("Hint");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    // Black on the light yellow of hints, framed in black, whatever the desktop's theme (the
    // text area too is always black on aqua).
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QFont bold = font();
    bold.setPixelSize(11);
    bold.setBold(true);
    setFont(bold);
    setGraphicsEffect(opacity_);
    fade_->setDuration(400);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    connect(fade_, &QPropertyAnimation::finished, this, &QWidget::hide);
    shown_->setSingleShot(true);
    connect(shown_, &QTimer::timeout, fade_, [this] { fade_->start(); });
    hide();
}

void HintOverlay::Place() {
    constexpr int kPadding = 8;  // on either side of the text
    // A text 100 px wide takes 100 + 2 * (8 + 1) = 118 px, but never more than the strip.
    const int width = std::min(
        fontMetrics().horizontalAdvance(text()) + 2 * (kPadding + frameWidth()), strip_.width());
    setGeometry(strip_.center().x() - width / 2, strip_.top(), width, strip_.height());
}

void HintOverlay::SetStrip(const QRect& strip) {
    strip_ = strip;
    QFont bold = font();
    // The font keeps the proportion of 11 px to a strip 15 px high: a height of 20 gives 15 px,
    // rounded.
    bold.setPixelSize(static_cast<int>(11.0 * strip.height() / 15 + 0.5));
    setFont(bold);
    // A hidden label needs no placing now, as ShowMessage places it before showing it.
    if (isVisible()) {
        Place();
    }
}

void HintOverlay::ShowHint(TypingHint hint) {
    const std::string text = HintText(hint);
    // A hint without text leaves a message already showing as it is, and `onShown_` is not called.
    if (text.empty()) {
        return;
    }
    ShowMessage(QString::fromStdString(text));
    if (onShown_) {
        onShown_(hint);
    }
}

void HintOverlay::ShowMessage(const QString& message) {
    // The fade must stop before the opacity is reset, or its next step would dim the new message.
    // Stopping it midway does not emit finished, so the label is not hidden.
    fade_->stop();
    opacity_->setOpacity(1.0);
    setText(message);
    Place();
    raise();
    show();
    // Starting a running timer restarts it, so a new message gets its full time.
    shown_->start(kShownMs);
}

void HintOverlay::HideHint() {
    if (!isVisible()) {
        return;
    }
    shown_->stop();
    fade_->stop();
    hide();
}
