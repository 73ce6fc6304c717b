/*
 * Turns a profile's runs into CSV text for export. The public functions end in one path: the runs
 * are put in time order through a list of indexes, Row turns each into a line, and CsvLine takes
 * care of commas and quoting. Text taken from Windows-1251 is converted to UTF-8 on the way, and
 * numbers are formatted without the locale.
 */
#include "history/history_csv.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "history/utc_time.h"
#include "profiles/profile_key.h"
#include "text/cp1251.h"

namespace {

// A CSV record being built: fields separated by commas, quoted where they must be.
class CsvLine {
  public:
    void Add(std::string_view field) {
        // Counts fields instead of testing `text_` for emptiness, because the first field of an
        // undated run is empty and still needs a comma after it.
        if (fields_++ > 0) text_ += ',';
        if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
            text_ += field;
            return;
        }
        text_ += '"';
        for (const char c : field) {
            // A quote inside a quoted field is doubled: a"b becomes "a""b".
            if (c == '"') text_ += '"';
            text_ += c;
        }
        text_ += '"';
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
    int fields_ = 0;
};

// std::to_chars ignores the locale, so the point stays a "." everywhere. A number too long for the
// buffer gives an empty field.
std::string OneDecimal(double value) {
    char text[64];
    const auto [end, error] =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(text, end) : std::string();
}

// Tenths of a second, rounded half up, from milliseconds, without floating point.
std::string Seconds(std::int64_t ms) {
    // 1249 ms gives 12 tenths, "1.2"; 1250 ms gives 13, "1.3".
    const std::int64_t tenths = (ms + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string Iso8601(std::int64_t utcSeconds) {
    const UtcTime t = UtcTimeOf(utcSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

// File names are file-system bytes: UTF-8 here, but a name from elsewhere may not be.
std::string FileNameUtf8(const std::string& name) {
    return IsValidUtf8(name) ? name : Cp1251ToUtf8(name);
}

// A bare space would be lost among the spaces that ConfusionsText puts between its entries.
std::string KeyText(unsigned char c) {
    return c == ' ' ? "␣" : Cp1251ToUtf8(std::string(1, static_cast<char>(c)));
}

std::string ConfusionsText(const std::vector<Confusion>& confusions) {
    std::string text;
    for (const Confusion& c : confusions) {
        if (!text.empty()) text += ' ';
        text += KeyText(c.expected) + ">" + KeyText(c.typed) + ":" + std::to_string(c.count);
    }
    return text;
}

// The fields must be added in the order of kHistoryCsvHeader, since nothing else ties a value to
// its column.
std::string Row(const RunRecord& run, const std::vector<Confusion>& confusions) {
    const bool imported = run.outcome == RunOutcome::kImported;
    CsvLine line;
    line.Add(run.finishedAt ? Iso8601(*run.finishedAt) : std::string());
    line.Add(DisplayName(run.profileKey));
    line.Add(WordOf(run.source.kind));
    // Each case adds exactly one field, a drill an empty one; otherwise the later columns would
    // shift.
    switch (run.source.kind) {
        case SourceKind::kLesson:
            line.Add(std::to_string(run.source.lesson));
            break;
        case SourceKind::kFile:
            line.Add(FileNameUtf8(run.source.fileName));
            break;
        case SourceKind::kDrill:
            line.Add("");
            break;
    }
    line.Add(imported ? std::string() : std::to_string(run.characters));
    line.Add(imported ? std::string() : std::to_string(run.errors));
    line.Add(imported ? std::string() : Seconds(run.durationMs));
    line.Add(OneDecimal(run.speedCpm));
    line.Add(OneDecimal(run.errorPercent));
    line.Add(WordOf(run.outcome));
    line.Add(WordOf(run.layout));
    line.Add(ConfusionsText(confusions));
    return line.text();
}

}  // namespace

std::string HistoryCsv(std::vector<RunRecord> runs,
                       std::vector<std::vector<Confusion>> confusions) {
    // Gives runs without a list an empty one, so the lookup by index below stays in range.
    confusions.resize(runs.size());
    // Sorts indexes, not the runs, so that each run keeps its own confusions. Runs of equal time
    // stay in the order given.
    std::vector<std::size_t> order(runs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return runs[a].finishedAt < runs[b].finishedAt;  // no time sorts first
    });
    std::string csv(kHistoryCsvHeader);
    csv += "\r\n";
    for (const std::size_t i : order) {
        csv += Row(runs[i], confusions[i]);
        csv += "\r\n";
    }
    return csv;
}

// The two results are matched by position, so both queries must list the runs in the same order.
std::string HistoryCsv(const RunQueries& history, std::string_view profileKey) {
    return HistoryCsv(history.Runs(profileKey, {}), history.ConfusionsByRun(profileKey));
}
