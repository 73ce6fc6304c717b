#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

#include "app/platform.h"

// A TColor on screen: 0x00BBGGRR, or the system's button face.
inline QColor ToQColor(TColor c) {
    if (c == clBtnFace) {
        return QApplication::palette().color(QPalette::Button);
    }
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}
