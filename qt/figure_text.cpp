/*
 * Turns figures into the text the windows show. Numbers go through Decimal, which fixes the
 * Russian locale whatever the system's is, and the percentage, speed and time texts add their
 * units to its result. Times come in as UTC seconds and are shown in the machine's local zone.
 */
#include "qt/figure_text.h"

#include <QDateTime>
#include <QLocale>
#include <string_view>

#include "qt/text_convert.h"
#include "qt/translations.h"
#include "text/ui_text.h"

namespace {

const QLocale& Russian() {
    static const QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

}  // namespace

QString Decimal(double value, int decimals) { return Russian().toString(value, 'f', decimals); }

QString PercentText(double percent) { return Decimal(percent, 1) + QString::fromUtf8(" %"); }

// A rate of 0.025 is shown as 2,5 with the percent sign.
QString MissRateText(double rate) { return PercentText(rate * 100.0); }

QString MillisecondsText(std::optional<double> ms) {
    if (!ms) return QString::fromUtf8("—");
    return Decimal(*ms, 0) + Qtr("FigureText", " мс");
}

QString LocalDate(std::int64_t utcSeconds) {
    return QDateTime::fromSecsSinceEpoch(utcSeconds).toLocalTime().toString("dd.MM.yyyy");
}

QString LocalDateTime(std::int64_t utcSeconds) {
    return QDateTime::fromSecsSinceEpoch(utcSeconds).toLocalTime().toString("dd.MM.yyyy HH:mm");
}

QString PluralOf(std::int64_t count, const QString& forms) {
    return QString::fromStdString(PluralForm(count, forms.toStdString()));
}

QString SpeedText(double cpm) { return Decimal(cpm, 0) + Qtr("FigureText", " симв/мин"); }

QString DurationText(std::int64_t ms) {
    // Rounds to the nearest minute, halves up: 29,999 ms gives 0 and 30,000 ms gives 1.
    const std::int64_t minutes = (ms + 30'000) / 60'000;
    if (minutes == 0) {
        return ms > 0 ? Qtr("FigureText", "меньше минуты") : Qtr("FigureText", "0 мин");
    }
    if (minutes < 60) return Qtr("FigureText", "%1 мин").arg(minutes);
    // The minutes are padded to two digits: 65 minutes give 1 and 05. As rounding came first, 59
    // min 30 s is already 1 and 00.
    return Qtr("FigureText", "%1 ч %2 мин").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0'));
}

QString SlowerText(double slowerBy) {
    return QString::fromUtf8("+%1 %").arg(Decimal(slowerBy * 100, 0));
}

QString CharName(unsigned char c) {
    switch (c) {
        case ' ':
            return Qtr("FigureText", "пробел");
        case '\r':
        case '\n':
            return QStringLiteral("Enter");
        case '\t':
            return QStringLiteral("Tab");
        default:
            break;
    }
    const char byte = static_cast<char>(c);
    // The view points at the local `byte` and has no terminating zero, so its length of 1 is
    // passed along.
    return FromCp1251(std::string_view(&byte, 1));
}
