/*
 * Fills a new SQLite history from a list of runs in one pass, recording dated runs at once and
 * gathering undated ones for a single import after the loop.
 */
#include "class/learner_history.h"

std::string LearnerProfileKey(const std::string& learner) {
    std::string key;
    // Going byte by byte suits UTF-8, where the byte of "." never occurs inside a longer
    // character.
    for (const char c : learner) key += c == '.' ? std::string("\xE2\x80\xA4") : std::string(1, c);
    return key;
}

std::unique_ptr<SqliteRunHistory> LearnerHistory(const std::vector<OutgoingRun>& runs,
                                                 const std::string& profileKey) {
    auto history = std::make_unique<SqliteRunHistory>(":memory:");
    const OutgoingRun* firstUndated = nullptr;
    std::vector<ImportedResult> imported;
    for (const OutgoingRun& outgoing : runs) {
        if (!outgoing.run.finishedAt) {
            if (firstUndated == nullptr) firstUndated = &outgoing;
            // The import below takes one course, so undated runs of other courses are passed over.
            if (outgoing.run.source.course == firstUndated->run.source.course) {
                imported.push_back(
                    {outgoing.run.source.lesson, outgoing.run.speedCpm, outgoing.run.errorPercent});
            }
            continue;
        }
        RunRecord run = outgoing.run;
        run.profileKey = profileKey;
        history->RecordRun(run, outgoing.figures);
    }
    if (firstUndated != nullptr) {
        history->ImportOldResults(profileKey, firstUndated->run.source.course,
                                  firstUndated->run.layout, imported);
    }
    return history;
}
