#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every figure is formatted and read here the same whatever the process locale: the separator
// is always the caller's choice, never the C library's.

// A real number as the user's locale writes it: general format, up to 15 significant digits,
// no trailing zeros, `decimalSeparator` for the point.
std::string FloatToStr(double value, char decimalSeparator);

// The number's text cut one digit after its first decimal separator: 55.375 gives "55,3"
// under a "," locale and "55.3" under a "." locale; 120 stays "120".
std::string CutNumberText(double value, char decimalSeparator);

// The number the cut text stands for: 55.375 gives 55.3.
double CutNumber(double value);

// Reads a number written with `decimalSeparator`; throws UserMessage with
// "'<text>' is not a valid floating point value" for anything else.
double StrToFloat(const std::string& text, char decimalSeparator);

// A stored real written with "," or "." as its separator, whichever locale wrote it; nothing
// for any other text.
std::optional<double> ReadStoredReal(std::string_view text);
