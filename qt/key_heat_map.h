#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "history/run_history.h"
#include "keyboard/key_panels.h"

// The pictured keyboard, scaled to the widget, every cap filled by its miss rate from green to
// red; a cap never typed keeps the palette's button colour. A character's figures count for
// the cap that types it in the layout, shifted or not; the Shift caps themselves stay neutral.
// Hovering a cap shows its figures.
class KeyHeatMap : public QWidget {
  public:
    explicit KeyHeatMap(QWidget* parent);

    void SetFigures(Layout layout, const std::vector<KeyStats>& keys);

    const KeyTally& TallyOf(KeyPanel panel) const {
        return tallies_[static_cast<std::size_t>(panel)];
    }
    QColor ColorOf(KeyPanel panel) const;
    // Empty for caps that type no character (Shift, Ctrl, …).
    QString ToolTipOf(KeyPanel panel) const;
    // The cap under a point of the widget, and where a cap lies in it.
    std::optional<KeyPanel> PanelAt(QPoint pos) const;
    QRect CapRect(KeyPanel panel) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QTransform Transform() const;
    void PaintCap(QPainter& p, KeyPanel panel) const;
    void PaintScale(QPainter& p) const;

    Layout layout_ = Layout::kRussian;
    std::array<KeyTally, kKeyPanelCount> tallies_{};
};
