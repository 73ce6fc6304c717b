#include "qt/key_cap.h"

#include <QPainter>
#include <QPolygon>
#include <QStringList>
#include <algorithm>
#include <map>
#include <utility>

#include "qt/colors.h"
#include "qt/contrast.h"
#include "qt/translations.h"

QString AccessibleNameOf(const KeyPanelInfo& info, const std::vector<KeyLegend>& legends) {
    QStringList red;
    QStringList black;
    for (const KeyLegend& legend : legends) {
        const QString text = QString::fromStdString(legend.text).simplified();
        if (!text.isEmpty()) {
            (legend.red ? red : black) << text;
        }
    }
    const QStringList all = red + black;
    if (all.isEmpty()) {
        // The space bar bears no legend.
        return std::string_view(info.name) == "keyprb" ? Qtr("KeyCap", "пробел")
                                                       : QString::fromUtf8(info.name);
    }
    return all.join(QStringLiteral(", "));
}

KeyCap::KeyCap(const KeyPanelInfo& info, const std::vector<KeyLegend>& legends, QWidget* parent)
    : QWidget(parent), info_(info), legends_(&legends) {
    setObjectName(info.name);
    setGeometry(info.rect.x, info.rect.y, info.rect.width, info.rect.height);
    if (info.hint != nullptr) {
        setToolTip(Qtr("KeyPanels", info.hint));
    }
    setAccessibleName(AccessibleNameOf(info, legends));
    // The face covers the whole cap: a repaint need not draw the panel beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeyCap::setLegends(const std::vector<KeyLegend>& legends) {
    if (&legends == legends_) return;
    legends_ = &legends;
    faces_.clear();
    setAccessibleName(AccessibleNameOf(info_, legends));
    update();
}

void KeyCap::setColor(TColor color) {
    if (color != color_) {
        color_ = color;
        update();
    }
}

void KeyCap::setHighContrast(bool on) {
    if (on != highContrast_) {
        highContrast_ = on;
        update();
    }
}

void KeyCap::setLowered(bool lowered) {
    if (lowered != lowered_) {
        lowered_ = lowered;
        update();
    }
}

namespace {

// The few legend fonts, made once for all 58 caps.
struct LegendFont {
    QFont font;
    int ascent;
};

const LegendFont& LegendFontFor(int pixelSize, bool bold) {
    static std::map<std::pair<int, bool>, LegendFont> fonts;
    auto it = fonts.find({pixelSize, bold});
    if (it == fonts.end()) {
        QFont font("DejaVu Sans");
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        it =
            fonts.emplace(std::pair{pixelSize, bold}, LegendFont{font, QFontMetrics(font).ascent()})
                .first;
    }
    return it->second;
}

}  // namespace

// Black and red on a light face; on a dark one (a dark desktop's button face) white and a light
// red, so that the legends stay readable as the face follows the desktop.
LegendColours LegendColoursOn(const QColor& face) {
    if (IsLight(face)) {
        return {QColor(0, 0, 0), QColor(255, 0, 0)};
    }
    return {ReadableOn(QColor(255, 255, 255), face), ReadableOn(QColor(255, 128, 128), face)};
}

LegendColours HighContrastLegendsOn(const QColor& face) {
    const LegendColours usual = LegendColoursOn(face);
    return {ReadableOn(usual.black, face), ReadableOn(usual.red, face)};
}

QColor FaceColour(TColor color, bool highContrast) {
    if (highContrast && color == clYellow) {
        // Far from the resting face in lightness as in hue: dark blue by light faces; on a dark
        // desktop's faces the yellow already is.
        return IsLight(ToQColor(clBtnFace)) ? QColor(0, 0, 0x90) : ToQColor(color);
    }
    return ToQColor(color);
}

// A cap shows one of a few faces (its resting colour, the mark's, raised or sunk). A face shown
// a second time is drawn into a pixmap and copied from then on: a keystroke then costs a copy
// instead of bevels and legends laid out again, and a cap that never changes (most, at the
// start) holds no pixmap.
void KeyCap::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const Face face{color_, lowered_, highContrast_, size(), ratio};
    if (!faces_.empty() &&
        (faces_.front().first.size != face.size || faces_.front().first.ratio != face.ratio)) {
        faces_.clear();  // the cap was resized, or moved to another screen
    }
    auto it = std::find_if(faces_.begin(), faces_.end(),
                           [&](const auto& drawn) { return drawn.first == face; });
    if (it == faces_.end()) {
        faces_.emplace_back(face, QPixmap());
        QPainter p(this);
        DrawFace(p);
        return;
    }
    if (it->second.isNull()) {
        QPixmap pixmap(size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        QPainter p(&pixmap);
        DrawFace(p);
        p.end();
        it->second = std::move(pixmap);
    }
    QPainter(this).drawPixmap(0, 0, it->second);
}

void KeyCap::DrawFace(QPainter& p) const {
    const QColor faceColour = FaceColour(color_, highContrast_);
    p.fillRect(rect(), faceColour);
    // Drawn at the cap's size at 100 % and scaled to its size now (the window's zoom).
    const int w = info_.rect.width;
    const int h = info_.rect.height;
    if (width() != w || height() != h) {
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(static_cast<qreal>(width()) / w, static_cast<qreal>(height()) / h);
    }

    // The single border.
    p.setPen(QColor(0, 0, 0));
    p.drawRect(0, 0, w - 1, h - 1);

    // The single border, then the 6-pixel bevel right inside it (light above and left when
    // raised), then the one-pixel border width in the face colour.
    const int in = 1;  // the single border line
    const int b = kKeyBevelWidth;
    const QColor light(255, 255, 255);
    const QColor shadow(128, 128, 128);
    const QPolygon topLeft({QPoint(in, in), QPoint(w - in, in), QPoint(w - in - b, in + b),
                            QPoint(in + b, in + b), QPoint(in + b, h - in - b),
                            QPoint(in, h - in)});
    const QPolygon bottomRight({QPoint(w - in, h - in), QPoint(in, h - in),
                                QPoint(in + b, h - in - b), QPoint(w - in - b, h - in - b),
                                QPoint(w - in - b, in + b), QPoint(w - in, in)});
    p.setPen(Qt::NoPen);
    p.setBrush(lowered_ ? shadow : light);
    p.drawPolygon(topLeft);
    p.setBrush(lowered_ ? light : shadow);
    p.drawPolygon(bottomRight);

    // The legends, each with its top-left corner at its place in the cap's client area, which
    // begins inside the border, as a label sized to its text.
    const LegendColours colours =
        highContrast_ ? HighContrastLegendsOn(faceColour) : LegendColoursOn(faceColour);
    for (const KeyLegend& legend : *legends_) {
        const LegendFont& font = LegendFontFor(legend.pixelSize, legend.bold);
        p.setFont(font.font);
        p.setPen(legend.red ? colours.red : colours.black);
        p.drawText(QPoint(in + legend.x, in + legend.y + font.ascent),
                   QString::fromStdString(legend.text));
    }
}

void QtKeyPanels::SetHighContrast(bool on) {
    for (KeyCap* cap : caps_) {
        cap->setHighContrast(on);
    }
}

void QtKeyPanels::SetLayout(Layout layout) {
    if (layout == layout_) return;
    layout_ = layout;
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        caps_[i]->setLegends(DataOf(layout).legends[i]);
    }
}

QtKeyPanels::QtKeyPanels(QWidget* parent) {
    const auto& panels = KeyPanels();
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        caps_[i] = new KeyCap(panels[i], DataOf(layout_).legends[i], parent);
    }
    // The Backslash cap lies over the lower left of Enter, which then shows as an inverted L.
    Cap(KeyPanel::keyln)->raise();
}
