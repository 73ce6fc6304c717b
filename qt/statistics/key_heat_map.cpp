/*
 * Paints a keyboard with its caps coloured by miss rate or by time against the median, a colour
 * scale beneath, and a tooltip for the cap under the mouse. SetFigures() folds the figures of
 * characters into one tally per key and takes the median; the colours, the small figures and the
 * tooltips are worked out from these. Shapes are laid out in unscaled cap coordinates, and
 * Transform() maps them to the widget for painting and, inverted, for finding a cap. The
 * confusions and pairs feed the tooltip alone, so setting them asks for no repaint.
 */
#include "qt/statistics/key_heat_map.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "keyboard/char_map.h"
#include "practice/confusions.h"
#include "practice/weak_spots.h"
#include "qt/contrast.h"
#include "qt/figure_text.h"
#include "qt/statistics/chart_style.h"
#include "qt/translations.h"
#include "qt/zoom_scale.h"
#include "text/cp1251.h"

namespace {

// The keyboard's own coordinates: the caps' rectangles as the main window places them, less
// the rows above; the colour scale lies under the caps.
struct Frame {
    // The box and scaleTop are in the coordinates of KeyPanels(), so the box's top has to be taken
    // off before drawing, as ScaleBar() does; height is a plain length from that top.
    QRect caps;
    int scaleTop;
    int height;
};

const Frame& FrameOfCaps() {
    static const Frame frame = [] {
        QRect box;
        for (const KeyPanelInfo& info : KeyPanels()) {
            // A null QRect adds nothing to a union, so the box begins as the first cap.
            box |= QRect(info.rect.x, info.rect.y, info.rect.width, info.rect.height);
        }
        // QRect::bottom() is top + height - 1: for caps 200 high from 0 the scale starts at 211
        // and the frame is 244 high. That leaves 33 for the bar and the words, which reach 30
        // down.
        return Frame{box, box.bottom() + 12, box.height() + 44};
    }();
    return frame;
}

// Shifts the cap so that the top left corner of the whole keyboard is (0, 0), the origin
// Transform() expects.
QRect RectOf(KeyPanel panel) {
    const KeyRect& r = InfoOf(panel).rect;
    return QRect(r.x, r.y, r.width, r.height).translated(-FrameOfCaps().caps.topLeft());
}

// The typings a key needs to count towards the median, as in the lists of weak keys.
constexpr std::uint64_t kMinTypings = 20;

// The Backslash cap lies over the lower left of Enter and is painted last, so it is found
// first.
constexpr KeyPanel kOnTop = KeyPanel::keyln;

// The size is in units of the painter's transform, so the legends grow and shrink with the caps.
QFont LegendFont(int pixelSize, bool bold) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

KeyHeatMap::KeyHeatMap(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KeyHeatMap::SetFigures(Layout layout, const std::vector<KeyStats>& keys) {
    layout_ = layout;
    tallies_.fill(KeyTally{});
    for (const KeyStats& k : keys) {
        // Characters typed with the same key add up in one tally; one for which KeyFor() finds no
        // key colours no cap.
        if (const auto key = KeyFor(layout, k.ch)) {
            tallies_[static_cast<std::size_t>(key->key)] += k.tally;
        }
    }
    medianMs_ = MedianKeyMs(MergedByLetter(keys), kMinTypings);
    update();
}

void KeyHeatMap::SetMeasure(Measure measure) {
    measure_ = measure;
    update();
}

QColor KeyHeatMap::ColorOf(KeyPanel panel) const {
    const KeyTally& t = TallyOf(panel);
    const QColor neutral = palette().color(QPalette::Button);
    if (measure_ == Measure::kMisses) {
        // A key not typed stays neutral, so it cannot be mistaken for one typed without a miss.
        return t.Typings() == 0 ? neutral : HeatColor(t.MissRate());
    }
    // The space and Enter are not judged by their time, which is mostly reading the next word.
    const unsigned char plain = CharOf(layout_, panel, false);
    if (plain == ' ' || plain == '\r') return neutral;
    const std::optional<double> mean = t.MeanHitMs();
    if (!mean || !medianMs_ || *medianMs_ <= 0) return neutral;
    // The ratio less one is the share by which the key is slower: 300 ms against a median of 240
    // gives 0.25, and 180 ms gives -0.25.
    return SpeedHeatColor(*mean / *medianMs_ - 1);
}

void KeyHeatMap::SetConfusions(std::vector<Confusion> confusions) {
    confusions_ = std::move(confusions);
}

void KeyHeatMap::SetPairs(std::vector<PairStats> pairs) { pairs_ = std::move(pairs); }

namespace {

// The three slowest pairs ending on `key` (capitals as their letters) timed 20 times at
// least: "После «с» — 550 мс, после «о» — 400 мс"; empty when none is.
QString SlowestPairsInto(unsigned char key, const std::vector<PairStats>& pairs) {
    std::vector<PairStats> into;
    for (const PairStats& p : pairs) {
        // The pair's character is lowered before the comparison, so `key` has to come in lower
        // case to match.
        if (Cp1251Lower(p.ch) != key || p.previous == ' ' || p.previous == '\r') continue;
        const unsigned char previous = Cp1251Lower(p.previous);
        auto same = [&](const PairStats& q) { return q.previous == previous; };
        // The spellings of a pair with and without capitals share one entry, so the limit below is
        // judged on their sum: 12 and 9 timed hits make 21 and pass.
        auto it = std::find_if(into.begin(), into.end(), same);
        if (it == into.end()) {
            into.push_back({previous, key, p.tally});
        } else {
            it->tally += p.tally;
        }
    }
    // Has to come before the sort, which dereferences the mean unchecked and relies on every entry
    // left having timed hits.
    std::erase_if(into, [](const PairStats& p) { return p.tally.timedHits < 20; });
    std::stable_sort(into.begin(), into.end(), [](const PairStats& a, const PairStats& b) {
        return *a.tally.MeanHitMs() > *b.tally.MeanHitMs();
    });
    QStringList parts;
    for (std::size_t i = 0; i < into.size() && i < 3; ++i) {
        // Both texts go into one arg() call, for a second call would also look for place markers
        // in the text just put in.
        parts << Qtr("KeyHeatMap", "после «%1» — %2")
                     .arg(CharName(into[i].previous), MillisecondsText(into[i].tally.MeanHitMs()));
    }
    if (parts.isEmpty()) return {};
    return Qtr("KeyHeatMap", "Медленнее всего: %1").arg(parts.join(", "));
}

}  // namespace

QString KeyHeatMap::ToolTipOf(KeyPanel panel) const {
    const unsigned char plain = CharOf(layout_, panel, false);
    // An empty text makes event() hide the tooltip.
    if (plain == 0) return {};
    const QString name = CharName(plain).toUpper();
    const KeyTally& t = TallyOf(panel);
    QString text = Qtr("KeyHeatMap", "Клавиша «%1»").arg(name);
    if (t.Typings() == 0) {
        return text + Qtr("KeyHeatMap", "\nЗа этот период не набиралась");
    }
    text +=
        Qtr("KeyHeatMap", "\nНабиралась: %1 %2")
            .arg(t.Typings())
            .arg(PluralOf(static_cast<std::int64_t>(t.Typings()), Qtr("Plural", "раз|раза|раз")));
    text += Qtr("KeyHeatMap", "\nПромахов: %1").arg(t.misses);
    text += Qtr("KeyHeatMap", "\nДоля промахов: %1").arg(MissRateText(t.MissRate()));
    text += Qtr("KeyHeatMap", "\nСреднее время: %1").arg(MillisecondsText(t.MeanHitMs()));
    const std::optional<double> mean = t.MeanHitMs();
    if (mean && medianMs_ && *medianMs_ > 0) {
        // Rounded before the sign is looked at, so a key 0.4 % slower counts as equal to the
        // median instead of reading "0 % slower".
        const long percent = std::lround((*mean / *medianMs_ - 1) * 100);
        const QString median = MillisecondsText(medianMs_);
        if (percent > 0) {
            text += Qtr("KeyHeatMap", "\nНа %1 % медленнее медианы (%2)").arg(percent).arg(median);
        } else if (percent < 0) {
            text += Qtr("KeyHeatMap", "\nНа %1 % быстрее медианы (%2)").arg(-percent).arg(median);
        } else {
            text += Qtr("KeyHeatMap", "\nКак медиана (%1)").arg(median);
        }
    }
    const QString slowest = SlowestPairsInto(plain, pairs_);
    if (!slowest.isEmpty()) text += '\n' + slowest;
    const std::string instead = ConfusionText(plain, confusions_);
    if (!instead.empty()) {
        QString line = QString::fromStdString(instead);
        line[0] = line[0].toUpper();
        text += '\n' + line;
    }
    return text;
}

QTransform KeyHeatMap::Transform() const {
    const Frame& f = FrameOfCaps();
    // The smaller ratio keeps the proportions and lets the whole frame fit: a frame of 800 by 300
    // in a widget of 1000 by 300 gets scale 1, not 1.25, and the 200 left over put 100 on each
    // side.
    const double scale = std::min(width() / static_cast<double>(f.caps.width()),
                                  height() / static_cast<double>(f.height));
    QTransform t;
    // QTransform applies the later call first: points are scaled, then moved by an offset in
    // widget pixels. The other order would scale the offset too.
    t.translate((width() - f.caps.width() * scale) / 2, (height() - f.height * scale) / 2);
    t.scale(scale, scale);
    return t;
}

std::optional<KeyPanel> KeyHeatMap::PanelAt(QPoint pos) const {
    const QPointF at = Transform().inverted().map(QPointF(pos));
    if (RectOf(kOnTop).contains(at.toPoint())) return kOnTop;
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        const auto panel = static_cast<KeyPanel>(i);
        if (RectOf(panel).contains(at.toPoint())) return panel;
    }
    return std::nullopt;
}

QRect KeyHeatMap::CapRect(KeyPanel panel) const { return Transform().mapRect(RectOf(panel)); }

QSize KeyHeatMap::sizeHint() const {
    return QSize(Scaled(FrameOfCaps().caps.width(), zoom_), Scaled(FrameOfCaps().height, zoom_));
}

QSize KeyHeatMap::minimumSizeHint() const {
    return QSize(Scaled(FrameOfCaps().caps.width() / 2, zoom_),
                 Scaled(FrameOfCaps().height / 2, zoom_));
}

void KeyHeatMap::SetZoom(double factor) {
    zoom_ = factor;
    // The size hints depend on the zoom, so the parent layout has to ask for them again.
    updateGeometry();
    update();
}

bool KeyHeatMap::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const auto panel = PanelAt(help->pos());
        const QString text = panel ? ToolTipOf(*panel) : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            // A text that is not empty implies a panel, so the dereference holds. Given the cap's
            // rectangle, Qt hides the tooltip once the mouse leaves it.
            QToolTip::showText(help->globalPos(), text, this, Transform().mapRect(RectOf(*panel)));
        }
        return true;
    }
    return QWidget::event(event);
}

void KeyHeatMap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(Transform());
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        if (static_cast<KeyPanel>(i) != kOnTop) PaintCap(p, static_cast<KeyPanel>(i));
    }
    PaintCap(p, kOnTop);
    PaintScale(p);
}

void KeyHeatMap::PaintCap(QPainter& p, KeyPanel panel) const {
    // The cap is drawn 1.5 inside its rectangle, while PanelAt() tests the full one, so the rim
    // around a drawn cap still answers to the mouse.
    const QRectF cap = QRectF(RectOf(panel)).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool typed = TallyOf(panel).Typings() != 0;
    const QColor fill = ColorOf(panel);
    // The palette's button text belongs on the neutral face; a typed key may have any heat colour,
    // so its text is chosen by the fill.
    const QColor text = typed ? LegendColorOn(fill) : palette().color(QPalette::ButtonText);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(fill);
    p.drawRoundedRect(cap, 5, 5);

    p.setPen(text);
    const unsigned char plain = CharOf(layout_, panel, false);
    if (plain == 0 || plain == ' ' || plain == '\r') {
        // Caps without a character, the space bar and Enter keep their printed names.
        const auto& legends = DataOf(layout_).legends[static_cast<std::size_t>(panel)];
        const auto named = std::find_if(legends.begin(), legends.end(), [](const KeyLegend& l) {
            return QString::fromStdString(l.text).front().isLetter();
        });
        if (named != legends.end()) {
            p.setFont(LegendFont(10, false));
            p.drawText(cap, Qt::AlignCenter, QString::fromStdString(named->text));
        }
        // These caps get no small figure; the numbers for the space and Enter are in the tooltip.
        return;
    }
    const QString upper = CharName(plain).toUpper();
    p.setFont(LegendFont(17, true));
    p.drawText(cap, Qt::AlignCenter, upper);
    const unsigned char shifted = CharOf(layout_, panel, true);
    const QString second = shifted == 0 ? QString() : CharName(shifted);
    // A shifted character that matches the large legend, as a letter's capital does, is not
    // written twice.
    if (!second.isEmpty() && second != upper) {
        p.setFont(LegendFont(10, false));
        p.drawText(cap.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, second);
    }
    // The figure behind the colour, so that no colour has to be told apart to read it.
    const QString figure = FigureOf(panel);
    if (!figure.isEmpty()) {
        p.setFont(LegendFont(8, false));
        p.drawText(cap.adjusted(0, 2, -4, 0), Qt::AlignRight | Qt::AlignTop, figure);
    }
}

QString KeyHeatMap::FigureOf(KeyPanel panel) const {
    const KeyTally& t = TallyOf(panel);
    if (t.Typings() == 0) return {};
    if (measure_ == Measure::kMisses) return MissRateText(t.MissRate());
    return AgainstMedianOf(panel);
}

QString KeyHeatMap::AgainstMedianOf(KeyPanel panel) const {
    const std::optional<double> mean = TallyOf(panel).MeanHitMs();
    if (!mean || !medianMs_ || *medianMs_ <= 0) return {};
    // The same rounding as in ToolTipOf(), so cap and tooltip agree: against 240 ms, 276 gives
    // "+15 %" and 204 gives "-15 %". The number brings its own minus, but a plus has to be added.
    const long percent = std::lround((*mean / *medianMs_ - 1) * 100);
    return (percent > 0 ? QStringLiteral("+") : QString()) + QString::number(percent) +
           QString::fromUtf8(" %");
}

QRectF KeyHeatMap::ScaleBar() const {
    const Frame& f = FrameOfCaps();
    // The quarter left free before the bar holds the title. For caps 800 wide the bar runs from
    // 200 to 520, and the swatch starts at 610, leaving room for the label centred on the bar's
    // end.
    return {f.caps.width() * 0.25, static_cast<double>(f.scaleTop - f.caps.top()),
            f.caps.width() * 0.4, 12};
}

QRectF KeyHeatMap::NeutralSwatch() const {
    const QRectF bar = ScaleBar();
    return {bar.right() + 90, bar.top(), 24, 12};
}

// The words stand below the swatch, from its left edge.
QRectF KeyHeatMap::NeutralLabel() const {
    const QRectF swatch = NeutralSwatch();
    // Font, text and the offset of 14 repeat those in PaintScale(); a change there has to be made
    // here too, or the rectangle no longer fits the words drawn.
    QFontMetricsF metrics(LegendFont(10, false));
    return {swatch.left(), swatch.top() + 14,
            metrics.horizontalAdvance(Qtr("KeyHeatMap", "не набиралась")), metrics.height()};
}

QRect KeyHeatMap::NeutralSwatchRect() const {
    // Rounded outwards to whole pixels, so the swatch lies wholly inside.
    return Transform().mapRect(NeutralSwatch()).toAlignedRect();
}

QRect KeyHeatMap::NeutralLabelRect() const {
    return Transform().mapRect(NeutralLabel()).toAlignedRect();
}

void KeyHeatMap::PaintScale(QPainter& p) const {
    const QRectF bar = ScaleBar();
    const double top = bar.top();
    const bool misses = measure_ == Measure::kMisses;
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    for (int i = 0; i <= 10; ++i) {
        // Eleven stops sample the same functions that colour the caps, from 0 to the value where
        // the scale ends; Qt blends between neighbouring stops.
        gradient.setColorAt(i / 10.0, misses ? HeatColor(kRedMissRate * i / 10.0)
                                             : SpeedHeatColor(kRedSlowerBy * i / 10.0));
    }
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(gradient);
    p.drawRect(bar);
    // The swatch is a key's resting face, which may differ little from the window: its edge
    // stands out.
    const QRectF neutral = NeutralSwatch();
    const QColor window = palette().color(QPalette::Window);
    p.setPen(QPen(ReadableOn(palette().color(QPalette::Mid), window, kShapeContrast), 1));
    p.setBrush(palette().color(QPalette::Button));
    p.drawRect(neutral);

    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(LegendFont(10, false));
    const double below = top + 14;
    const auto label = [&](double x, Qt::Alignment align, const QString& text) {
        // The box is 200 wide around x, for centred words; for left-aligned ones it moves by 100,
        // so that x is its left edge. With x = 300 it spans 200 to 400, or 300 to 500.
        const QRectF box(x - 100, below, 200, 16);
        p.drawText(align == Qt::AlignLeft ? box.translated(100, 0) : box, align | Qt::AlignTop,
                   text);
    };
    const QString percent = QString::fromUtf8(" %");
    if (misses) {
        label(bar.left(), Qt::AlignHCenter, QString::fromUtf8("0 %"));
        // Times 50 is half the limit as a percentage: a limit of 0.2 would put 10 in the middle
        // and 20 at the end.
        label(bar.center().x(), Qt::AlignHCenter, Decimal(kRedMissRate * 50, 0) + percent);
        label(bar.right(), Qt::AlignHCenter,
              Decimal(kRedMissRate * 100, 0) + Qtr("KeyHeatMap", " % и больше"));
        label(neutral.left(), Qt::AlignLeft, Qtr("KeyHeatMap", "не набиралась"));
    } else {
        label(bar.left(), Qt::AlignHCenter, Qtr("KeyHeatMap", "медиана и быстрее"));
        label(bar.center().x(), Qt::AlignHCenter, "+" + Decimal(kRedSlowerBy * 50, 0) + percent);
        label(bar.right(), Qt::AlignHCenter,
              "+" + Decimal(kRedSlowerBy * 100, 0) + Qtr("KeyHeatMap", " % и медленнее"));
        label(neutral.left(), Qt::AlignLeft, Qtr("KeyHeatMap", "не набиралась"));
    }
    // Without a median the title leaves out the brackets, as there is no time to put in them.
    const QString title =
        misses ? Qtr("KeyHeatMap", "Доля промахов:")
        : medianMs_ ? Qtr("KeyHeatMap", "Время к медиане (%1):").arg(MillisecondsText(medianMs_))
                    : Qtr("KeyHeatMap", "Время к медиане:");
    p.drawText(QRectF(0, top - 1, bar.left() - 8, 14), Qt::AlignRight | Qt::AlignVCenter, title);
}
