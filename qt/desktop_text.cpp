/*
 * Keeps one text factor for the whole process, never below 1, and enlarges dialogs by it: fixed
 * places through WindowZoom, layouts through their font alone.
 */
#include "qt/desktop_text.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLayout>
#include <algorithm>
#include <cmath>

#include "qt/window_zoom.h"
#include "qt/zoom_scale.h"

namespace {

// What Qt gives when no desktop names a font.
constexpr double kCommonPixels = 12;

double g_factor = 1;

}  // namespace

double DesktopTextFactor(const QFont& desktopFont) {
    // A font set in points has a pixelSize of -1, so QFontInfo resolves it. 16 px gives 16 / 12 =
    // 1.33, and 9 px gives 1.
    const double pixels =
        desktopFont.pixelSize() > 0 ? desktopFont.pixelSize() : QFontInfo(desktopFont).pixelSize();
    return std::max(1.0, pixels / kCommonPixels);
}

void KeepDesktopText(double factor) { g_factor = std::max(1.0, factor); }

double DesktopText() { return g_factor; }

void FitPlacesToDesktopText(QWidget& dialog) {
    if (g_factor == 1) return;
    // Apply takes whole percents: 1.33 becomes 133.
    WindowZoom(dialog, dialog, {}).Apply(static_cast<int>(std::lround(g_factor * 100)));
}

void FollowDesktopText(QDialog& dialog) {
    if (g_factor == 1 || dialog.layout() == nullptr || dialog.testAttribute(Qt::WA_SetFont)) {
        return;
    }
    dialog.setFont(ScaledFont(QApplication::font(), g_factor));
}
