#pragma once

#include <QMargins>
#include <QPointer>
#include <QSize>
#include <utility>
#include <vector>

class QHeaderView;
class QLayout;
class QSpacerItem;
class QWidget;

// The gaps of a window built by layouts, taken from what they were at 100 % to a zoom: every
// layout's margins and spacing, its fixed spacers, and the row heights of its tables' headers.
// Fonts follow the window's font; what a page draws itself it scales on its own.
class LayoutZoom {
  public:
    // Remembers every layout and header below `root` as it is now, at 100 %.
    explicit LayoutZoom(QWidget& root);

    void Apply(double factor);

  private:
    struct KeptLayout {
        QPointer<QLayout> layout;
        QMargins margins;
        int horizontal;  // spacing; below 0 when the style decides it
        int vertical;
        std::vector<std::pair<QSpacerItem*, QSize>> spacers;
    };
    struct KeptHeader {
        QPointer<QHeaderView> header;
        int section;
        int least;
    };

    std::vector<KeptLayout> layouts_;
    std::vector<KeptHeader> headers_;
    double factor_ = 1.0;
};
