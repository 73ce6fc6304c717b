#include "class/class_schema.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Group roles are the cluster's, not the database's: made once, whichever database comes first.
constexpr const char* kRoles = R"sql(
DO $$
DECLARE
  name text;
BEGIN
  FOREACH name IN ARRAY ARRAY['tappalundo_learner', 'tappalundo_teacher', 'tappalundo_class'] LOOP
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = name) THEN
      EXECUTE format('CREATE ROLE %I NOLOGIN', name);
    END IF;
  END LOOP;
END
$$)sql";

// Version 1. A learner is the role a run was sent by; the policies, not the program, keep
// learners apart, and no role of the program may change or delete a run.
const std::vector<std::string> kVersion1 = {
    "CREATE SCHEMA tappalundo",
    "CREATE TABLE tappalundo.schema_version (version integer NOT NULL)",
    "INSERT INTO tappalundo.schema_version VALUES (0)",
    R"sql(CREATE TABLE tappalundo.runs (
  id uuid PRIMARY KEY,
  learner text NOT NULL DEFAULT current_user,
  profile_key text NOT NULL,
  source_kind text NOT NULL CHECK (source_kind IN ('lesson', 'file', 'drill')),
  course text NOT NULL,
  lesson integer NOT NULL,
  file_name bytea NOT NULL,
  finished_at timestamptz,
  characters integer NOT NULL CHECK (characters >= 0),
  errors integer NOT NULL CHECK (errors >= 0),
  duration_ms bigint NOT NULL CHECK (duration_ms >= 0),
  speed_cpm double precision NOT NULL,
  error_percent double precision NOT NULL,
  outcome text NOT NULL CHECK (outcome IN
    ('passed', 'failed', 'stopped', 'error_limit', 'pacer', 'finished', 'imported')),
  layout text NOT NULL CHECK (layout IN ('ru', 'us')),
  figures jsonb NOT NULL,
  sent_at timestamptz NOT NULL DEFAULT clock_timestamp()
))sql",
    // A learner's runs by time, the latest first: the report's last runs, and (scanned
    // backwards) their own history read back oldest first.
    "CREATE INDEX runs_of_learner ON tappalundo.runs "
    "(learner, finished_at DESC NULLS LAST, sent_at DESC)",
    // The learners of the classes the connected role may see: a class is a direct member of
    // tappalundo_class, its learners its direct members that are learners; a teacher sees the
    // classes it is a member of, the tables' owner (and a superuser) every class. The catalogs
    // are named with their schema and the search path fixed, so that a role's own temporary
    // tables named pg_roles or pg_auth_members never stand in for them.
    R"sql(CREATE FUNCTION tappalundo.class_learners()
RETURNS TABLE (class_role text, learner text)
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT c.rolname::text, l.rolname::text
  FROM pg_catalog.pg_auth_members mark
  JOIN pg_catalog.pg_roles c ON c.oid = mark.member
  JOIN pg_catalog.pg_auth_members m ON m.roleid = c.oid
  JOIN pg_catalog.pg_roles l ON l.oid = m.member
  WHERE mark.roleid = 'tappalundo_class'::regrole
    AND pg_catalog.pg_has_role(l.oid, 'tappalundo_learner'::regrole, 'MEMBER')
    AND ((pg_catalog.pg_has_role(current_user, 'tappalundo_teacher'::regrole, 'MEMBER')
          AND pg_catalog.pg_has_role(current_user, c.oid, 'MEMBER'))
         OR pg_catalog.pg_has_role(current_user,
                                   (SELECT relowner FROM pg_catalog.pg_class
                                    WHERE oid = 'tappalundo.runs'::regclass),
                                   'MEMBER'))
$$)sql",
    "ALTER TABLE tappalundo.schema_version ENABLE ROW LEVEL SECURITY",
    "ALTER TABLE tappalundo.runs ENABLE ROW LEVEL SECURITY",
    "CREATE POLICY everyone_reads ON tappalundo.schema_version FOR SELECT "
    "TO tappalundo_learner, tappalundo_teacher USING (true)",
    "CREATE POLICY learner_sends_own ON tappalundo.runs FOR INSERT TO tappalundo_learner "
    "WITH CHECK (learner = current_user)",
    "CREATE POLICY learner_reads_own ON tappalundo.runs FOR SELECT TO tappalundo_learner "
    "USING (learner = current_user)",
    "CREATE POLICY teacher_reads_class ON tappalundo.runs FOR SELECT TO tappalundo_teacher "
    "USING (learner IN (SELECT learner FROM tappalundo.class_learners()))",
    "GRANT USAGE ON SCHEMA tappalundo TO tappalundo_learner, tappalundo_teacher",
    "GRANT SELECT ON tappalundo.schema_version TO tappalundo_learner, tappalundo_teacher",
    "GRANT SELECT, INSERT ON tappalundo.runs TO tappalundo_learner",
    "GRANT SELECT ON tappalundo.runs TO tappalundo_teacher",
};

// The statements that take a store from version i to i + 1.
const std::array<const std::vector<std::string>*, kClassSchemaVersion> kUpgrades = {&kVersion1};

// Any number that names this lock among the database's advisory locks.
constexpr const char* kSetupLock = "SELECT pg_advisory_xact_lock(7305123401)";

}  // namespace

int ClassStoreVersion(ClassConnection& connection) {
    const ClassRows exists =
        connection.Exec("SELECT to_regclass('tappalundo.schema_version') IS NOT NULL");
    if (exists.Text(0, 0) != "t") return 0;
    const ClassRows version = connection.Exec("SELECT max(version) FROM tappalundo.schema_version");
    return version.Value(0, 0) ? std::stoi(*version.Value(0, 0)) : 0;
}

ClassSetup SetUpClassStore(ClassConnection& connection) {
    ClassSetup setup;
    connection.Exec("BEGIN");
    try {
        connection.Exec(kSetupLock);
        connection.Exec(kRoles);
        setup.versionBefore = ClassStoreVersion(connection);
        for (int v = setup.versionBefore; v < kClassSchemaVersion; ++v) {
            for (const std::string& statement : *kUpgrades[static_cast<std::size_t>(v)]) {
                connection.Exec(statement);
            }
        }
        if (setup.versionBefore < kClassSchemaVersion) {
            connection.Exec("UPDATE tappalundo.schema_version SET version = $1",
                            {Text(std::to_string(kClassSchemaVersion))});
        }
        setup.versionAfter = std::max(setup.versionBefore, kClassSchemaVersion);
        connection.Exec("COMMIT");
    } catch (const ClassError&) {
        RollBack(connection);
        throw;
    }
    return setup;
}
