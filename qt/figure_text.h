#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// How the statistics and class windows write their figures: Russian decimal commas and local
// dates.

QString Decimal(double value, int decimals);
QString PercentText(double percent);                 // "2,5 %"
QString MissRateText(double rate);                   // a 0..1 rate as a percentage
QString MillisecondsText(std::optional<double> ms);  // "231 мс"; "—" when never timed
QString LocalDate(std::int64_t utcSeconds);          // "05.03.2026"
QString LocalDateTime(std::int64_t utcSeconds);      // "05.03.2026 14:30"
// A noun's form after a count ("раза" after 4863), from its translated forms (PluralForm):
// PluralOf(n, Qtr("Plural", "раз|раза|раз")).
QString PluralOf(std::int64_t count, const QString& forms);
QString SpeedText(double cpm);  // "215 симв/мин", the main window's unit
QString DurationText(std::int64_t ms);  // "1 ч 05 мин", "45 мин", "меньше минуты", "0 мин"
QString SlowerText(double slowerBy);  // a share over the median: "+23 %"
// A Windows-1251 character as a table shows it: blanks and Enter by name.
QString CharName(unsigned char c);
