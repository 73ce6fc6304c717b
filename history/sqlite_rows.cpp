#include "history/sqlite_rows.h"

#include <cstdint>

#include "text/cp1251.h"

RunRecord RunOf(const SqliteStatement& row, std::string_view profileKey) {
    RunRecord run;
    if (!row.IsNull(0)) run.finishedAt = row.Int(0);
    run.profileKey = profileKey;
    run.source.kind = SourceKindOf(row.Bytes(1)).value_or(SourceKind::kLesson);
    run.source.course = Cp1251ToUtf8(row.Bytes(2));
    run.source.lesson = static_cast<int>(row.Int(3));
    run.source.fileName = row.Bytes(4);
    run.characters = static_cast<int>(row.Int(5));
    run.errors = static_cast<int>(row.Int(6));
    run.durationMs = row.Int(7);
    run.speedCpm = row.Double(8);
    run.errorPercent = row.Double(9);
    run.outcome = OutcomeOf(row.Bytes(10)).value_or(RunOutcome::kStopped);
    run.layout = LayoutOf(row.Bytes(11)).value_or(Layout::kRussian);
    return run;
}

KeyTally TallyOf(const SqliteStatement& row, int first) {
    return {static_cast<std::uint64_t>(row.Int(first)),
            static_cast<std::uint64_t>(row.Int(first + 1)),
            static_cast<std::uint64_t>(row.Int(first + 2)),
            static_cast<std::uint64_t>(row.Int(first + 3))};
}
