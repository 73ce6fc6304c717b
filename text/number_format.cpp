#include "text/number_format.h"

#include <cstdio>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "text/cp1251.h"
#include "text/utf8_message.h"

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
    if (sep != std::string::npos && sep + 2 < text.size()) {
        text.erase(sep + 2);
    }
    return text;
}

double CutNumber(double value) { return StrToFloat(CutNumberText(value, '.'), '.'); }

double StrToFloat(const std::string& text, char decimalSeparator) {
    std::string plain = text;
    for (char& c : plain) {
        if (c == decimalSeparator) {
            c = '.';
        } else if (c == '.') {
            c = ',';  // a point is no separator where the comma is
        }
    }
    // Parsed in the C locale whatever the process locale, with nothing left over.
    std::istringstream in(plain);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> std::noskipws >> value;
    if (plain.empty() || in.fail() || in.peek() != std::char_traits<char>::eof()) {
        // The text comes from the settings file, in Windows-1251.
        throw UserMessage("'" + (IsValidUtf8(text) ? text : Cp1251ToUtf8(text)) +
                          "' is not a valid floating point value");
    }
    return value;
}
