/*
 * Turns numbers, times and characters into display text. The number helpers build on Decimal,
 * which fixes the Russian locale, so the desktop's own locale does not change the decimal comma.
 */
#include "qt/figure_text.h"

#include <QDateTime>
#include <QLocale>
#include <string_view>

#include "qt/text_convert.h"

namespace {

const QLocale& Russian() {
    static const QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

}  // namespace

QString Decimal(double value, int decimals) { return Russian().toString(value, 'f', decimals); }

QString PercentText(double percent) { return Decimal(percent, 1) + QString::fromUtf8(" %"); }

// A rate of 0.025 becomes 2.5, shown as "2,5 %".
QString MissRateText(double rate) { return PercentText(rate * 100.0); }

QString MillisecondsText(std::optional<double> ms) {
    if (!ms) return QString::fromUtf8("—");
    return Decimal(*ms, 0) + QString::fromUtf8(" мс");
}

QString LocalDate(std::int64_t utcSeconds) {
    return QDateTime::fromSecsSinceEpoch(utcSeconds).toLocalTime().toString("dd.MM.yyyy");
}

QString CharName(unsigned char c) {
    switch (c) {
        case ' ':
            return QString::fromUtf8("пробел");
        case '\r':
        case '\n':
            return QStringLiteral("Enter");
        case '\t':
            return QStringLiteral("Tab");
        default:
            break;
    }
    // The view gets an explicit length because a lone byte has no terminating zero.
    const char byte = static_cast<char>(c);
    return FromCp1251(std::string_view(&byte, 1));
}
