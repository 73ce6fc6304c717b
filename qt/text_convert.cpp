/*
 * Converts one character at a time, a byte for each UTF-16 unit, so positions agree on both sides.
 */
#include "qt/text_convert.h"

#include "text/cp1251.h"

QString FromCp1251(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        out += QChar(static_cast<char16_t>(Cp1251ToUnicode(static_cast<unsigned char>(c))));
    }
    return out;
}

std::string ToCp1251(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        // Zero means "no such byte" except for U+0000 itself; anything unmapped becomes '?'.
        const unsigned char b = UnicodeToCp1251(ch.unicode());
        out += static_cast<char>(b != 0 || ch.unicode() == 0 ? b : '?');
    }
    return out;
}
