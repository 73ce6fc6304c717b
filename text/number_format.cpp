#include "text/number_format.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "text/cp1251.h"
#include "text/utf8_message.h"

namespace {

// The whole of `text` as a finite number written with a "." point.
std::optional<double> ParsePlain(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars also takes "inf" and "nan", which no figure is written as.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string FloatToStr(double value, char decimalSeparator) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        } else if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');  // 1E+20, as any locale writes it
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
    const auto value = ParsePlain(plain);
    if (!value) {
        // The text comes from the settings file, in Windows-1251.
        throw UserMessage("'" + (IsValidUtf8(text) ? text : Cp1251ToUtf8(text)) +
                          "' is not a valid floating point value");
    }
    return *value;
}

std::optional<double> ReadStoredReal(std::string_view text) {
    std::string plain(text);
    for (char& c : plain) {
        if (c == ',') {
            c = '.';
        }
    }
    return ParsePlain(plain);
}
