/*
 * Turns report rows into CSV text: small helpers format each value as a string, and CsvLine joins
 * the strings and quotes them where needed. A missing date, mean or trend becomes an empty cell,
 * which keeps it apart from a real 0.
 */
#include "class/class_report.h"

#include <charconv>
#include <cstdio>

#include "history/utc_time.h"
#include "text/cp1251.h"

namespace {

// A CSV record being built. A field is quoted when it holds a comma, a quote or a line break:
// a role's name may hold any of them.
class CsvLine {
  public:
    CsvLine& operator<<(std::string_view field) {
        // Counted rather than judged by text_ being empty: an empty first field must still be
        // followed by a comma, as in ",b".
        if (fields_++ > 0) text_ += ',';
        if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
            text_ += field;
            return *this;
        }
        text_ += '"';
        for (const char c : field) {
            // A quote inside a quoted field is doubled: a"b becomes "a""b".
            if (c == '"') text_ += '"';
            text_ += c;
        }
        text_ += '"';
        return *this;
    }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
    int fields_ = 0;
};

std::string OneDecimal(std::optional<double> value) {
    if (!value) return {};
    char text[64];
    const auto [end, error] =
        std::to_chars(std::begin(text), std::end(text), *value, std::chars_format::fixed, 1);
    std::string out = error == std::errc() ? std::string(text, end) : std::string();
    // A trend of -0.04 rounds to "-0.0", which would read as a drop, so the sign goes.
    return out == "-0.0" ? "0.0" : out;
}

std::string Iso8601(std::optional<std::int64_t> utcSeconds) {
    if (!utcSeconds) return {};
    const UtcTime t = UtcTimeOf(*utcSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::string Lessons(const std::vector<std::pair<std::string, int>>& lessons) {
    std::string text;
    for (const auto& [course, lesson] : lessons) {
        if (!text.empty()) text += "; ";
        text += course + ": " + std::to_string(lesson);
    }
    return text;
}

std::string Keys(const std::vector<unsigned char>& keys) {
    std::string text;
    for (const unsigned char ch : keys) {
        if (!text.empty()) text += ' ';
        // A space would be lost among the separating spaces, so it is written as a word.
        text +=
            ch == ' ' ? std::string("пробел") : Cp1251ToUtf8(std::string(1, static_cast<char>(ch)));
    }
    return text;
}

std::string Line(const ClassReportRow& row) {
    CsvLine line;
    // The order must match kClassReportHeader column by column, as nothing checks it. 90000 ms
    // gives "1.5" minutes.
    line << row.classRole << row.learner << std::to_string(row.runs) << Iso8601(row.lastRunAt)
         << OneDecimal(static_cast<double>(row.msThisWeek) / 60000.0)
         << std::to_string(row.runsThisWeek) << Lessons(row.lessons)
         << OneDecimal(row.lastFiveSpeed) << OneDecimal(row.lastFiveErrorPercent)
         << OneDecimal(row.speedTrend) << OneDecimal(row.errorPercentTrend)
         << Keys(row.weakestKeys);
    return line.Text();
}

}  // namespace

std::string ClassReportCsv(const std::vector<ClassReportRow>& rows) {
    std::string csv = std::string(kClassReportHeader) + "\r\n";
    for (const ClassReportRow& row : rows) csv += Line(row) + "\r\n";
    return csv;
}
