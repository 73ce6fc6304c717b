#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "history/run_queries.h"
#include "keyboard/key_panels.h"

// The pictured keyboard, scaled to the widget, every cap filled from green to red by its miss
// rate or by its mean time against the learner's median; a cap never typed (or, for the time,
// never timed) keeps the palette's button colour. A character's figures count for the cap that
// types it in the layout, shifted or not; the Shift caps themselves stay neutral. Hovering a
// cap shows its figures.
class KeyHeatMap : public QWidget {
  public:
    enum class Measure { kMisses, kSpeed };

    explicit KeyHeatMap(QWidget* parent);

    void SetFigures(Layout layout, const std::vector<KeyStats>& keys);
    // The keys typed in place of others, which a cap's figures name.
    void SetConfusions(std::vector<Confusion> confusions);
    // The letter pairs, whose slowest ending on a cap its figures name.
    void SetPairs(std::vector<PairStats> pairs);
    void SetMeasure(Measure measure);
    // The main window's zoom (1 at 100 %): the keyboard asks for that much more room; it is
    // drawn to whatever size it gets.
    void SetZoom(double factor);
    Measure measure() const { return measure_; }
    // The learner's median key time in the figures shown; none with too few typings.
    std::optional<double> medianMs() const { return medianMs_; }

    const KeyTally& TallyOf(KeyPanel panel) const {
        return tallies_[static_cast<std::size_t>(panel)];
    }
    QColor ColorOf(KeyPanel panel) const;
    // The figure written on a typed cap: its miss rate, or how much slower than the median it is.
    QString FigureOf(KeyPanel panel) const;
    // How much slower than the median a typed cap is ("+45 %"); empty when it cannot be told.
    QString AgainstMedianOf(KeyPanel panel) const;
    Layout layout() const { return layout_; }
    // Empty for caps that type no character (Shift, Ctrl, …).
    QString ToolTipOf(KeyPanel panel) const;
    // The cap under a point of the widget, and where a cap lies in it.
    std::optional<KeyPanel> PanelAt(QPoint pos) const;
    QRect CapRect(KeyPanel panel) const;
    // The scale's swatch of a key not typed, and its words beside it.
    QRect NeutralSwatchRect() const;
    QRect NeutralLabelRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QTransform Transform() const;
    // The scale's bar and the neutral swatch, before the transform.
    QRectF ScaleBar() const;
    QRectF NeutralSwatch() const;
    QRectF NeutralLabel() const;
    void PaintCap(QPainter& p, KeyPanel panel) const;
    void PaintScale(QPainter& p) const;

    Layout layout_{};
    Measure measure_ = Measure::kMisses;
    std::array<KeyTally, kKeyPanelCount> tallies_{};
    std::optional<double> medianMs_;
    std::vector<Confusion> confusions_;
    std::vector<PairStats> pairs_;
    double zoom_ = 1.0;
};
