#include "qt/adaptive_strip.h"

#include <QPainter>

#include "qt/contrast.h"
#include "qt/text_convert.h"
#include "qt/translations.h"

namespace {

QString Letter(unsigned char ch) {
    // The letters are single CP1251 bytes, so one is converted as a string of length 1.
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
    QString summary = Qtr("AdaptiveStrip", "Адаптивный урок. Открыты буквы: ");
    for (const LetterProgress& p : state.letters) summary += Letter(p.ch);
    if (state.next != 0) summary += Qtr("AdaptiveStrip", ", дальше: ") + Letter(state.next);
    if (state.newlyUnlocked != 0) {
        summary += Qtr("AdaptiveStrip", ", новая буква: ") + Letter(state.newlyUnlocked);
    }
    QString figures = QString::fromUtf8(AdaptiveFiguresText(state)).trimmed();
    if (const std::string waits = AdaptiveWaitText(state); !waits.empty()) {
        figures += "\n" + QString::fromUtf8(waits);
    }
    setAccessibleName(summary);
    setAccessibleDescription(figures);
    setToolTip(summary + "\n" + figures);
    update();
    show();
}

void AdaptiveStrip::HideAdaptive() { hide(); }

QColor AdaptiveStrip::LetterColour(const LetterProgress& letter, const AdaptiveTarget& target,
                                   bool darkWindow) {
    // Blue and orange, which eyes short of red or green cones still tell apart: blue is kept
    // for a letter at the target; one that holds the next back is orange, deep when far, light
    // when near; one on its way, or no word can hold yet, is grey.
    if (letter.reached) {
        return darkWindow ? QColor::fromHsv(210, 140, 255) : QColor::fromHsv(215, 230, 200);
    }
    if (letter.holds && !letter.wordless) {
        const double near = letter.Closeness(target);
        return QColor::fromHsv(static_cast<int>(18 + 16 * near), 230,
                               darkWindow ? 240 : static_cast<int>(140 + 40 * near));
    }
    return darkWindow ? QColor(190, 190, 190) : QColor(100, 100, 100);
}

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
    draw(Qtr("AdaptiveStrip", "открыты: "), text);
    for (const LetterProgress& p : state_.letters) {
        const bool dark = palette().window().color().lightness() < 128;
        const QColor colour = LetterColour(p, state_.target, dark);
        const QString letter = Letter(p.ch);
        const int start = x;
        draw(letter, colour);
        if (p.reached) {
            draw(QString::fromUtf8("✓"), colour);  // at the target whatever the colours seen
        }
        if (p.ch == state_.newlyUnlocked) {
            painter.drawLine(start, height() - 2, x, height() - 2);
        }
        x += 4;
    }
    if (state_.next != 0) {
        draw(Qtr("AdaptiveStrip", "   дальше: "), text);
        // Faint, as a letter still to come, yet readable on the desktop's window colour.
        draw(Letter(state_.next),
             ReadableOn(palette().placeholderText().color(), palette().window().color()));
    }
}
