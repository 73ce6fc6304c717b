/*
 * Builds run records and tallies from query rows by column position, so a query's column order
 * must change together with the indexes here.
 */
#include "history/sqlite_rows.h"

#include <cstdint>

#include "text/cp1251.h"

RunRecord RunReader::Read(const SqliteStatement& row) {
    RunRecord run;
    if (!row.IsNull(0)) run.finishedAt = row.Int(0);
    run.profileKey = profileKey_;
    // An unknown word falls back to a default rather than failing, so one odd row does not stop a
    // whole listing.
    run.source.kind = SourceKindOf(row.View(1)).value_or(SourceKind::kLesson);
    const std::string_view course = row.View(2);
    // Only the last name is kept: 300 rows of one course convert it once, while rows alternating
    // between two convert at each change.
    if (course != courseBytes_) {
        courseBytes_ = course;
        course_ = Cp1251ToUtf8(courseBytes_);
    }
    run.source.course = course_;
    run.source.lesson = static_cast<int>(row.Int(3));
    run.source.fileName = row.View(4);
    run.characters = static_cast<int>(row.Int(5));
    run.errors = static_cast<int>(row.Int(6));
    run.durationMs = row.Int(7);
    run.speedCpm = row.Double(8);
    run.errorPercent = row.Double(9);
    run.outcome = OutcomeOf(row.View(10)).value_or(RunOutcome::kStopped);
    run.layout = LayoutOf(row.View(11)).value_or(Layout{});
    return run;
}

// The order is the one BindTally writes; with `first` 3 it reads columns 3 to 6.
KeyTally TallyOf(const SqliteStatement& row, int first) {
    return {static_cast<std::uint64_t>(row.Int(first)),
            static_cast<std::uint64_t>(row.Int(first + 1)),
            static_cast<std::uint64_t>(row.Int(first + 2)),
            static_cast<std::uint64_t>(row.Int(first + 3))};
}
