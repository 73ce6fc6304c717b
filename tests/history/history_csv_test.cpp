/*
 * Checks the exact CSV text made from a profile's stored history and from a plain list of runs.
 * The first test records runs out of order, with values on the edges of rounding and quoting, and
 * compares the whole output.
 */
#include "history/history_csv.h"

#include <gtest/gtest.h>

#include <clocale>

#include "fakes/layouts.h"
#include "history/run_collector.h"
#include "history/sqlite_run_history.h"
#include "history_builders.h"

namespace {

const std::string kAnna = "Анна.5e884898da";
constexpr std::int64_t kT0 = 1'797'330'030;  // 2026-12-15 10:20:30 UTC

TEST(HistoryCsv, OneRowPerRunOldestFirstImportedLeadingQuotedWhereNeeded) {
    SqliteRunHistory history(":memory:");
    history.Record(LessonRun(kAnna, 12, kT0, 187.25, 1.25, RunOutcome::kPassed), {});
    // Recorded second but finished an hour earlier, so its row precedes lesson 12's.
    RunRecord file = FileRun(
        kAnna, "\xD0\xB7\xD0\xB0\xD0\xBC\xD0\xB5\xD1\x82\xD0\xBA\xD0\xB8, \"\xD1\x87.1\"\r\nx.txt",
        kT0 - 3600);
    file.durationMs = 49;
    history.Record(file, {});
    RunRecord drill = DrillRun(kAnna, kT0 + 86'400 * 17);
    // Expected as 2.0, though 1.95 as a double lies just below the half and would print as 1.9.
    drill.durationMs = 1'950;
    drill.speedCpm = 2.0 / 3.0;
    drill.layout = UsLayout();
    history.Record(drill, {});
    // The undated import leaves characters, errors and seconds empty, while the 0 ms run below
    // shows 0.0.
    history.ImportOldResults(kAnna, kCourse, RuLayout(), {{3, 95.04, 0}});
    RunRecord limit = LessonRun(kAnna, 5, kT0 + 1, 10, 33.333, RunOutcome::kErrorLimit);
    limit.durationMs = 0;
    // What was typed instead: "л" twice and "а" once for "о", "в" once for the space.
    RunCollector typos;
    for (const char* typed : {"\xEB", "\xEB", "\xE0"}) {
        typos.Miss(0xEE, static_cast<unsigned char>(typed[0]));
    }
    // Recorded last, yet listed first in typed_instead, ahead of the more frequent "о" for "л".
    typos.Miss(' ', 0xE2);
    history.Record(limit, typos.Figures());
    // Another profile's run, which must not appear.
    history.Record(LessonRun("Boris.", 1, kT0, 1, 1, RunOutcome::kPacer), {});

    // A locale with a decimal comma, as a Russian desktop sets it, changes nothing.
    const bool russian = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr;
    const std::string csv = HistoryCsv(history, kAnna);
    // The locale belongs to the whole process, so it is reset before later tests run.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(csv,
              "finished_at,profile,source,lesson,characters,errors,seconds,speed_cpm,"
              "error_percent,outcome,layout,typed_instead\r\n"
              ",Анна,lesson,3,,,,95.0,0.0,imported,ru,\r\n"
              "2026-12-15T09:20:30Z,Анна,file,\"заметки, \"\"ч.1\"\"\r\nx.txt\",400,3,0.0,150.0,"
              "2.5,finished,ru,\r\n"
              "2026-12-15T10:20:30Z,Анна,lesson,12,412,3,61.2,187.2,1.2,passed,ru,\r\n"
              "2026-12-15T10:20:31Z,Анна,lesson,5,405,3,0.0,10.0,33.3,error_limit,ru,"
              "␣>в:1 о>л:2 о>а:1\r\n"
              "2027-01-01T10:20:30Z,Анна,drill,,400,3,2.0,0.7,0.0,stopped,us,\r\n")
        << (russian ? "with" : "without") << " a Russian locale";
}

TEST(HistoryCsv, AnEmptyHistoryIsTheHeaderAlone) {
    EXPECT_EQ(HistoryCsv({}), std::string(kHistoryCsvHeader) + "\r\n");
}

TEST(HistoryCsv, AFileNameThatIsNotUtf8IsReadAsWindows1251) {
    // 0xF2 would open a four-byte UTF-8 sequence, but 0xE5 cannot continue it.
    const std::string csv = HistoryCsv({FileRun("x.", "\xF2\xE5\xEA\xF1\xF2.txt", kT0)});
    EXPECT_NE(csv.find(",текст.txt,"), std::string::npos) << csv;
}

}  // namespace
