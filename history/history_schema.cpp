#include "history/history_schema.h"

#include <string>

#include "history/sqlite_db.h"

namespace {

// Version 1: runs named their profile directly, knew no layout and no letter pairs.
constexpr const char* kToVersion1 = R"sql(
CREATE TABLE runs(
    id INTEGER PRIMARY KEY,
    profile BLOB NOT NULL,
    finished_at INTEGER,
    source TEXT NOT NULL,
    course BLOB,
    lesson INTEGER,
    file_name BLOB,
    characters INTEGER NOT NULL,
    errors INTEGER NOT NULL,
    duration_ms INTEGER NOT NULL,
    speed_cpm REAL NOT NULL,
    error_percent REAL NOT NULL,
    outcome TEXT NOT NULL
);
CREATE INDEX runs_by_profile ON runs(profile, finished_at);
CREATE TABLE run_keys(
    run_id INTEGER NOT NULL,
    ch INTEGER NOT NULL,
    hits INTEGER NOT NULL,
    misses INTEGER NOT NULL,
    time_ms INTEGER NOT NULL,
    timed_hits INTEGER NOT NULL,
    PRIMARY KEY(run_id, ch)
) WITHOUT ROWID;
CREATE TABLE run_typos(
    run_id INTEGER NOT NULL,
    ch INTEGER NOT NULL,
    typed INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY(run_id, ch, typed)
) WITHOUT ROWID;
)sql";

// Version 2: profiles in a table of their own (with the mark of the old results' import), the
// layout of each run, letter pairs, and the per-day and per-block sums. Runs of version 1 were
// typed in the Russian layout, the only one it knew.
constexpr const char* kToVersion2 = R"sql(
CREATE TABLE profiles(
    id INTEGER PRIMARY KEY,
    key BLOB NOT NULL UNIQUE,
    imported INTEGER NOT NULL DEFAULT 0
);
INSERT INTO profiles(key) SELECT DISTINCT profile FROM runs ORDER BY profile;

CREATE TABLE runs2(
    id INTEGER PRIMARY KEY,
    profile_id INTEGER NOT NULL REFERENCES profiles(id),
    finished_at INTEGER,
    source TEXT NOT NULL,
    course BLOB,
    lesson INTEGER,
    file_name BLOB,
    characters INTEGER NOT NULL,
    errors INTEGER NOT NULL,
    duration_ms INTEGER NOT NULL,
    speed_cpm REAL NOT NULL,
    error_percent REAL NOT NULL,
    outcome TEXT NOT NULL,
    layout TEXT NOT NULL
);
INSERT INTO runs2
    SELECT r.id, p.id, r.finished_at, r.source, r.course, r.lesson, r.file_name, r.characters,
           r.errors, r.duration_ms, r.speed_cpm, r.error_percent, r.outcome, 'ru'
    FROM runs r JOIN profiles p ON p.key = r.profile;
DROP TABLE runs;
ALTER TABLE runs2 RENAME TO runs;
CREATE INDEX runs_by_time ON runs(profile_id, finished_at);
CREATE INDEX runs_by_lesson ON runs(profile_id, source, lesson);

CREATE TABLE run_pairs(
    run_id INTEGER NOT NULL,
    prev INTEGER NOT NULL,
    ch INTEGER NOT NULL,
    hits INTEGER NOT NULL,
    misses INTEGER NOT NULL,
    time_ms INTEGER NOT NULL,
    timed_hits INTEGER NOT NULL,
    PRIMARY KEY(run_id, prev, ch)
) WITHOUT ROWID;

CREATE TABLE key_days(
    profile_id INTEGER NOT NULL, layout TEXT NOT NULL, day INTEGER NOT NULL, ch INTEGER NOT NULL,
    hits INTEGER NOT NULL, misses INTEGER NOT NULL, time_ms INTEGER NOT NULL,
    timed_hits INTEGER NOT NULL,
    PRIMARY KEY(profile_id, layout, day, ch)
) WITHOUT ROWID;
CREATE TABLE key_blocks(
    profile_id INTEGER NOT NULL, layout TEXT NOT NULL, block INTEGER NOT NULL,
    ch INTEGER NOT NULL,
    hits INTEGER NOT NULL, misses INTEGER NOT NULL, time_ms INTEGER NOT NULL,
    timed_hits INTEGER NOT NULL,
    PRIMARY KEY(profile_id, layout, block, ch)
) WITHOUT ROWID;
CREATE TABLE pair_days(
    profile_id INTEGER NOT NULL, layout TEXT NOT NULL, day INTEGER NOT NULL,
    prev INTEGER NOT NULL, ch INTEGER NOT NULL,
    hits INTEGER NOT NULL, misses INTEGER NOT NULL, time_ms INTEGER NOT NULL,
    timed_hits INTEGER NOT NULL,
    PRIMARY KEY(profile_id, layout, day, prev, ch)
) WITHOUT ROWID;
CREATE TABLE pair_blocks(
    profile_id INTEGER NOT NULL, layout TEXT NOT NULL, block INTEGER NOT NULL,
    prev INTEGER NOT NULL, ch INTEGER NOT NULL,
    hits INTEGER NOT NULL, misses INTEGER NOT NULL, time_ms INTEGER NOT NULL,
    timed_hits INTEGER NOT NULL,
    PRIMARY KEY(profile_id, layout, block, prev, ch)
) WITHOUT ROWID;

-- Version 1 times are positive, so SQLite's truncating division is the floor here.
INSERT INTO key_days
    SELECT r.profile_id, r.layout, r.finished_at / 86400, k.ch, SUM(k.hits), SUM(k.misses),
           SUM(k.time_ms), SUM(k.timed_hits)
    FROM runs r JOIN run_keys k ON k.run_id = r.id
    WHERE r.finished_at IS NOT NULL
    GROUP BY 1, 2, 3, 4;
INSERT INTO key_blocks
    SELECT profile_id, layout, day / 32, ch, SUM(hits), SUM(misses), SUM(time_ms),
           SUM(timed_hits)
    FROM key_days GROUP BY 1, 2, 3, 4;
)sql";

// Version 3: each keystroke's figures belong to the layout it was typed in, which need not be
// the run's; rows of older runs take their run's layout.
constexpr const char* kToVersion3 = R"sql(
CREATE TABLE run_keys3(
    run_id INTEGER NOT NULL,
    layout TEXT NOT NULL,
    ch INTEGER NOT NULL,
    hits INTEGER NOT NULL,
    misses INTEGER NOT NULL,
    time_ms INTEGER NOT NULL,
    timed_hits INTEGER NOT NULL,
    PRIMARY KEY(run_id, layout, ch)
) WITHOUT ROWID;
INSERT INTO run_keys3
    SELECT k.run_id, r.layout, k.ch, k.hits, k.misses, k.time_ms, k.timed_hits
    FROM run_keys k JOIN runs r ON r.id = k.run_id;
DROP TABLE run_keys;
ALTER TABLE run_keys3 RENAME TO run_keys;

CREATE TABLE run_typos3(
    run_id INTEGER NOT NULL,
    layout TEXT NOT NULL,
    ch INTEGER NOT NULL,
    typed INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY(run_id, layout, ch, typed)
) WITHOUT ROWID;
INSERT INTO run_typos3
    SELECT t.run_id, r.layout, t.ch, t.typed, t.count
    FROM run_typos t JOIN runs r ON r.id = t.run_id;
DROP TABLE run_typos;
ALTER TABLE run_typos3 RENAME TO run_typos;

CREATE TABLE run_pairs3(
    run_id INTEGER NOT NULL,
    layout TEXT NOT NULL,
    prev INTEGER NOT NULL,
    ch INTEGER NOT NULL,
    hits INTEGER NOT NULL,
    misses INTEGER NOT NULL,
    time_ms INTEGER NOT NULL,
    timed_hits INTEGER NOT NULL,
    PRIMARY KEY(run_id, layout, prev, ch)
) WITHOUT ROWID;
INSERT INTO run_pairs3
    SELECT p.run_id, r.layout, p.prev, p.ch, p.hits, p.misses, p.time_ms, p.timed_hits
    FROM run_pairs p JOIN runs r ON r.id = p.run_id;
DROP TABLE run_pairs;
ALTER TABLE run_pairs3 RENAME TO run_pairs;
)sql";

// Version 4: every run has an id that names it on any machine and on the class server (a
// random UUID, lower-case hex; older runs get theirs here), and the outbox holds the runs the
// class server has yet to take.
constexpr const char* kToVersion4 = R"sql(
ALTER TABLE runs ADD COLUMN uuid TEXT;
UPDATE runs SET uuid = lower(
    hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) ||
    '-' || substr('89ab', 1 + abs(random() % 4), 1) || substr(hex(randomblob(2)), 2) || '-' ||
    hex(randomblob(6)));
CREATE UNIQUE INDEX runs_by_uuid ON runs(uuid);
CREATE TABLE outbox(run_id INTEGER PRIMARY KEY REFERENCES runs(id));
)sql";

// Version 5: the per-key and per-pair sums of all time, per profile and layout, so the
// statistics window's first view of a long history reads a few hundred rows, not a row for
// every pair in every block.
constexpr const char* kToVersion5 = R"sql(
CREATE TABLE key_totals(
    profile_id INTEGER NOT NULL, layout TEXT NOT NULL, ch INTEGER NOT NULL,
    hits INTEGER NOT NULL, misses INTEGER NOT NULL, time_ms INTEGER NOT NULL,
    timed_hits INTEGER NOT NULL,
    PRIMARY KEY(profile_id, layout, ch)
) WITHOUT ROWID;
CREATE TABLE pair_totals(
    profile_id INTEGER NOT NULL, layout TEXT NOT NULL, prev INTEGER NOT NULL, ch INTEGER NOT NULL,
    hits INTEGER NOT NULL, misses INTEGER NOT NULL, time_ms INTEGER NOT NULL,
    timed_hits INTEGER NOT NULL,
    PRIMARY KEY(profile_id, layout, prev, ch)
) WITHOUT ROWID;
INSERT INTO key_totals
    SELECT profile_id, layout, ch, SUM(hits), SUM(misses), SUM(time_ms), SUM(timed_hits)
    FROM key_blocks GROUP BY 1, 2, 3;
INSERT INTO pair_totals
    SELECT profile_id, layout, prev, ch, SUM(hits), SUM(misses), SUM(time_ms), SUM(timed_hits)
    FROM pair_blocks GROUP BY 1, 2, 3, 4;
)sql";

// Version 6: the course table is read from an index that holds all it shows, in its order,
// rather than sorted from every lesson run.
constexpr const char* kToVersion6 = R"sql(
CREATE INDEX runs_by_course
    ON runs(profile_id, source, course, lesson, finished_at, speed_cpm, error_percent, outcome);
)sql";

// Version 7: each run's changes of language, per layout switched to, with their time (from the
// last letter of the one language to the first of the other).
constexpr const char* kToVersion7 = R"sql(
CREATE TABLE run_switches(
    run_id INTEGER NOT NULL,
    layout TEXT NOT NULL,
    hits INTEGER NOT NULL,
    misses INTEGER NOT NULL,
    time_ms INTEGER NOT NULL,
    timed_hits INTEGER NOT NULL,
    PRIMARY KEY(run_id, layout)
) WITHOUT ROWID;
)sql";

constexpr const char* kSteps[] = {kToVersion1, kToVersion2, kToVersion3, kToVersion4,
                                  kToVersion5, kToVersion6, kToVersion7};
// Adding a script without raising kHistorySchemaVersion, or the reverse, stops the build;
// otherwise the default target would leave a step unrun or index past the array.
static_assert(std::size(kSteps) == kHistorySchemaVersion);

}  // namespace

// The scripts drop tables after copying them, so the caller's transaction is what keeps a failure
// midway from leaving half a schema; SQLite rolls user_version back together with the tables.
// `target` may be at most kHistorySchemaVersion, as it bounds the index into kSteps; a lower one
// stops at an older schema.
void MigrateHistorySchema(SqliteDb& db, int target) {
    // SQLite reports 0 where user_version was never set, so a new file starts with the first
    // script.
    int version = static_cast<int>(db.QueryInt("PRAGMA user_version"));
    // From version 1 to target 3, kSteps[1] and kSteps[2] run. A database at or above the target
    // is left as it is; there is no way down.
    for (; version < target; ++version) {
        db.Exec(kSteps[version]);
        db.Exec(("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
    }
}
