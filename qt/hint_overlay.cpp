#include "qt/hint_overlay.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

#include "keyboard/typing_hint.h"

HintOverlay::HintOverlay(QWidget* parent, const QRect& area)
    : QLabel(parent),
      area_(area),
      opacity_(new QGraphicsOpacityEffect(this)),
      fade_(new QPropertyAnimation(opacity_, "opacity", this)),
      shown_(new QTimer(this)) {
    setObjectName("Hint");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    // The tooltip colours of the desktop's palette: readable on light and dark themes alike.
    setStyleSheet(
        "QLabel { background: palette(tool-tip-base); color: palette(tool-tip-text);"
        " border: 1px solid palette(mid); border-radius: 4px; padding: 3px 10px; }");
    QFont bigger = font();
    bigger.setPixelSize(13);
    setFont(bigger);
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
    adjustSize();
    const int width = std::min(this->width(), area_.width() - 8);
    setGeometry(area_.center().x() - width / 2, area_.bottom() - height() - 3, width, height());
}

void HintOverlay::SetArea(const QRect& area) {
    area_ = area;
    if (isVisible()) {
        Place();
    }
}

void HintOverlay::ShowHint(TypingHint hint) {
    const std::string_view text = HintText(hint);
    if (text.empty()) {
        return;
    }
    fade_->stop();
    opacity_->setOpacity(1.0);
    setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    Place();
    raise();
    show();
    shown_->start(kShownMs);
    if (onShown_) {
        onShown_(this->text());
    }
}

void HintOverlay::HideHint() {
    if (!isVisible()) {
        return;
    }
    shown_->stop();
    fade_->stop();
    hide();
}
