/*
 * Writes a double with up to 15 significant digits and cuts it, without rounding, to one decimal.
 */
#include "run/cut_text.h"

#include <cstdio>

std::string FloatToStr(double value, char decimalSeparator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text(buffer);
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        }
    }
    return text;
}

std::string CutNumberText(double value, char decimalSeparator) {
    std::string text = FloatToStr(value, decimalSeparator);
    const auto sep = text.find(decimalSeparator);
    // "12.96" has its separator at 2, so erasing from 4 leaves "12.9"; "12.5" is already short
    // enough.
    if (sep != std::string::npos && sep + 2 < text.size()) {
        text.erase(sep + 2);
    }
    return text;
}
