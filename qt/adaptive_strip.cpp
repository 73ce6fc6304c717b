#include "qt/adaptive_strip.h"

#include <QPainter>

#include "qt/text_convert.h"

namespace {

QString Letter(unsigned char ch) {
    const char byte = static_cast<char>(ch);
    return FromCp1251(std::string_view(&byte, 1));
}

}  // namespace

AdaptiveStrip::AdaptiveStrip(QWidget* parent, const QRect& place) : QWidget(parent) {
    setObjectName("AdaptiveStrip");
    setGeometry(place);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    hide();
}

void AdaptiveStrip::ShowAdaptive(const AdaptiveState& state) {
    state_ = state;
    QString summary = QString::fromUtf8("Адаптивный урок. Открыты буквы: ");
    for (const LetterProgress& p : state.letters) summary += Letter(p.ch);
    if (state.next != 0) summary += QString::fromUtf8(", дальше: ") + Letter(state.next);
    if (state.newlyUnlocked != 0) {
        summary += QString::fromUtf8(", новая буква: ") + Letter(state.newlyUnlocked);
    }
    const QString figures = QString::fromUtf8(AdaptiveFiguresText(state)).trimmed();
    setAccessibleName(summary);
    setAccessibleDescription(figures);
    setToolTip(summary + "\n" + figures);
    update();
    show();
}

void AdaptiveStrip::HideAdaptive() { hide(); }

void AdaptiveStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    QFont font = this->font();
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    int x = 4;
    auto draw = [&](const QString& text, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(x, 0, metrics.horizontalAdvance(text) + 1, height(),
                         Qt::AlignVCenter | Qt::AlignLeft, text);
        x += metrics.horizontalAdvance(text);
    };
    const QColor text = palette().windowText().color();
    draw(QString::fromUtf8("открыты: "), text);
    for (const LetterProgress& p : state_.letters) {
        // Red to green by closeness, dark enough to read on a light window and light on a dark.
        const double close = p.Closeness(state_.target);
        const bool dark = palette().window().color().lightness() < 128;
        const QColor colour = QColor::fromHsv(static_cast<int>(120 * close), 230, dark ? 240 : 160);
        const QString letter = Letter(p.ch);
        const int start = x;
        draw(letter, colour);
        if (p.ch == state_.newlyUnlocked) {
            painter.drawLine(start, height() - 2, x, height() - 2);
        }
        x += 4;
    }
    if (state_.next != 0) {
        draw(QString::fromUtf8("   дальше: "), text);
        draw(Letter(state_.next), palette().placeholderText().color());
    }
}
