#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// How the statistics window writes its figures: Russian decimal commas and local dates.

QString Decimal(double value, int decimals);
QString PercentText(double percent);                 // "2,5 %"
QString MissRateText(double rate);                   // a 0..1 rate as a percentage
QString MillisecondsText(std::optional<double> ms);  // "231 мс"; "—" when never timed
QString LocalDate(std::int64_t utcSeconds);          // "05.03.2026"
// A Windows-1251 character as a table shows it: blanks and Enter by name.
QString CharName(unsigned char c);
