#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "app/platform.h"
#include "keyboard/key_panels.h"
#include "keyboard/layout.h"

// What a screen reader calls a cap: its Russian legends, then the others ("Ф, A").
QString AccessibleNameOf(const KeyPanelInfo& info, const std::vector<KeyLegend>& legends);

// The colours of a cap's legends on its face `face`: the Latin ones, the Russian ones.
struct LegendColours {
    QColor black;
    QColor red;
};
LegendColours LegendColoursOn(const QColor& face);
// The same at high contrast: both at 4.5:1 at least on any face.
LegendColours HighContrastLegendsOn(const QColor& face);
// A cap's face colour on screen; at high contrast the next-key mark differs from a resting face
// in lightness too.
QColor FaceColour(TColor color, bool highContrast);

// One pictured key cap: a single border, a 6-pixel bevel raised or lowered, the cap's colour
// over the whole face and its legends painted on it.
class QPainter;

class KeyCap : public QWidget {
  public:
    // The legends are a layout's, kept by the list of layouts for the life of the program.
    KeyCap(const KeyPanelInfo& info, const std::vector<KeyLegend>& legends, QWidget* parent);

    TColor color() const { return color_; }
    void setColor(TColor color);
    bool lowered() const { return lowered_; }
    void setLowered(bool lowered);
    const KeyPanelInfo& info() const { return info_; }
    const std::vector<KeyLegend>& legends() const { return *legends_; }
    // Another layout's legends: the cap is drawn anew.
    void setLegends(const std::vector<KeyLegend>& legends);
    // Every legend at 4.5:1 at least and the next-key mark dark, unlike any resting face.
    void setHighContrast(bool on);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void DrawFace(QPainter& p) const;

    const KeyPanelInfo& info_;
    const std::vector<KeyLegend>* legends_;
    TColor color_ = clBtnFace;
    bool lowered_ = false;
    bool highContrast_ = false;
    struct Face {
        TColor color;
        bool lowered;
        bool highContrast;
        QSize size;
        qreal ratio;
        bool operator==(const Face&) const = default;
    };
    // The faces shown so far, with their pixmap once shown twice.
    std::vector<std::pair<Face, QPixmap>> faces_;
};

// The 58 caps, addressed by panel.
class QtKeyPanels : public IKeyPanels {
  public:
    explicit QtKeyPanels(QWidget* parent);
    TColor Color(KeyPanel panel) const override { return Cap(panel)->color(); }
    void SetColor(KeyPanel panel, TColor color) override { Cap(panel)->setColor(color); }
    bool Lowered(KeyPanel panel) const override { return Cap(panel)->lowered(); }
    void SetLowered(KeyPanel panel, bool lowered) override { Cap(panel)->setLowered(lowered); }
    void SetHighContrast(bool on);
    // The caps bear the legends of this layout.
    void SetLayout(Layout layout) override;
    Layout layout() const { return layout_; }
    KeyCap* Cap(KeyPanel panel) const { return caps_[static_cast<std::size_t>(panel)]; }

  private:
    std::array<KeyCap*, kKeyPanelCount> caps_{};
    Layout layout_{};
};
