// The error counter: wrong keystrokes against the allowance set by ScrollBar2, shown as twenty
// dots in the menu bar, and the stop when the allowance is exceeded.
#include <string>

#include "app/tform1.h"
#include "text/cp1251.h"

namespace {

constexpr int kDots = 20;

}  // namespace

void TForm1::ScrollBar2Change() {
    const int position = c_.ScrollBar2.Position();
    c_.Lerrors.SetCaption(std::to_string(position));
    maxErrorPercent = position;
    RecomputeAllowedErrors();
}

// The allowed share of the text's characters, computed in double and kept as a 32-bit float as
// it always has been.
void TForm1::RecomputeAllowedErrors() {
    const double length = textLength < 0 ? 0.0 : textLength;
    allowedErrors = static_cast<float>(length * 0.01 * c_.ScrollBar2.Position());
}

void TForm1::CountError() {
    errorCount += 1.0;
    const auto errors = static_cast<long long>(errorCount);
    const auto step = static_cast<float>(static_cast<double>(allowedErrors) * 0.05);
    bool exceeded = false;
    for (int k = 1; k <= kDots; ++k) {
        if (static_cast<double>(errors) > k * static_cast<double>(step)) {
            errorLevel = k;
            exceeded = k == kDots;
        }
    }
    if (exceeded) {
        errorLevel = kDots;
        RefreshErrorIndicator();
        static const std::string prefix = Utf8ToCp1251("Ошибок больше ");
        c_.dialogs.ShowMessage(prefix + std::to_string(c_.ScrollBar2.Position()) + "%");
        errorCount = 0.0;
        // The pacer may have caught up and stopped the run while the message was open; a
        // second stop would replace the lesson's caption with a file run's speed.
        if (running) {
            StopClick();
        }
        errorLevel = 0;
    }
    RefreshErrorIndicator();
}

// The menu redraws an item whose enabled state changes.
void TForm1::RefreshErrorIndicator() { c_.N4.SetEnabled(!c_.N4.Enabled()); }

void TForm1::FormActivate() {
    auto& r = indicatorRects;
    for (int k = 1; k < kDots; ++k) {
        r[k].left = r[k - 1].left + 5;
        r[k].right = r[k - 1].right + 5;
        r[k].top = r[0].top;
        r[k].bottom = r[0].bottom;
    }
    r[kDots] = {r[0].left + 30, r[0].top + 7, r[kDots - 1].right, r[0].bottom + 11};
    c_.N4.SetEnabled(false);
    c_.N4.SetEnabled(true);
}

IndicatorDrawing TForm1::N4DrawItem(const TRect& item) {
    auto& r = indicatorRects;
    IndicatorDrawing drawing;
    int red = errorLevel;
    if (errorLevel < 1 || errorLevel > kDots) {
        r[0] = {item.left + 120, item.top, item.left + 125, item.bottom - 10};
        if (r[1].right == 0) {
            return drawing;  // no activation has placed the dots yet
        }
        red = 0;
    }
    drawing.visible = true;
    drawing.captionX = r[kDots].left;
    drawing.captionY = r[kDots].top;
    for (int k = 0; k < kDots; ++k) {
        const bool filled = k < red;
        drawing.dots[static_cast<std::size_t>(k)] = {
            r[static_cast<std::size_t>(k)], filled ? clRed : clBtnFace, filled ? clRed : clTeal};
    }
    return drawing;
}
