#!/usr/bin/env bash
# Who may read and write what, each role connected with psql: learners A and B of one class, a
# learner of another, the teacher of each class, and a role that is none of these. Row-level
# security, not the program, keeps them apart.
#   roles.sh PROGRAM   (under with_cluster.sh)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1

new_school school "$program"
as_role school postgres "
  CREATE ROLE class_5a NOLOGIN IN ROLE tappalundo_class;
  CREATE ROLE class_5b NOLOGIN IN ROLE tappalundo_class;
  CREATE ROLE anna LOGIN IN ROLE tappalundo_learner, class_5a;
  CREATE ROLE boris LOGIN IN ROLE tappalundo_learner, class_5a;
  CREATE ROLE vera LOGIN IN ROLE tappalundo_learner, class_5b;
  CREATE ROLE ivanova LOGIN IN ROLE tappalundo_teacher, class_5a;
  CREATE ROLE petrov LOGIN IN ROLE tappalundo_teacher, class_5b;
  CREATE ROLE eve LOGIN IN ROLE class_5a;" >/dev/null

# expect ROLE STATEMENT PATTERN: what the role gets (output and errors) matches the pattern;
# an empty pattern: the statement went through and printed nothing.
expect() {
  local got status=0
  got=$(as_role school "$1" "$2") || status=$?
  if { [ -z "$3" ] && [ "$status" = 0 ] && [ -z "$got" ]; } ||
     { [ -n "$3" ] && grep -Ez "$3" < <(printf '%s' "$got") >/dev/null; }; then
    ok "$1: ${2:0:70}"
  else
    fail "$1: ${2:0:70}: got '$got', wanted /$3/"
  fi
}

expect anna "$(insert_run)" ""
expect anna "$(insert_run "" 2)" ""
expect boris "$(insert_run)" ""
expect vera "$(insert_run)" ""
expect anna "$(insert_run boris)" \
  "new row violates row-level security policy"
expect anna "$(insert_run vera)" \
  "new row violates row-level security policy"
expect anna "SELECT learner, count(*) FROM tappalundo.runs GROUP BY 1" \
  "^anna\\|2$"
expect anna "SELECT count(*) FROM tappalundo.runs WHERE learner <> 'anna'" \
  "^0$"
expect anna "UPDATE tappalundo.runs SET speed_cpm = 999" \
  "permission denied for table runs"
expect anna "UPDATE tappalundo.runs SET learner = 'boris'" \
  "permission denied for table runs"
expect anna "DELETE FROM tappalundo.runs" \
  "permission denied for table runs"
expect anna "TRUNCATE tappalundo.runs" \
  "permission denied for table runs"
expect anna "ALTER TABLE tappalundo.runs DISABLE ROW LEVEL SECURITY" \
  "must be owner of table runs"
expect anna "DROP POLICY learner_reads_own ON tappalundo.runs" \
  "must be owner of (table|relation) runs"
expect anna "UPDATE tappalundo.schema_version SET version = 0" \
  "permission denied for table schema_version"
expect anna "SELECT version FROM tappalundo.schema_version" \
  "^1$"
expect anna "SELECT count(*) FROM tappalundo.class_learners()" \
  "^0$"
expect anna "SET ROLE boris" \
  "permission denied to set role"
expect anna "GRANT class_5b TO anna" \
  "must have admin option on role"
expect anna "CREATE TABLE tappalundo.mine (x int)" \
  "permission denied for schema tappalundo"
expect boris "SELECT learner, count(*) FROM tappalundo.runs GROUP BY 1" \
  "^boris\\|1$"
expect ivanova "SELECT learner, count(*) FROM tappalundo.runs GROUP BY 1 ORDER BY 1" \
  $'^anna\\|2\nboris\\|1$'
expect ivanova "SELECT count(*) FROM tappalundo.runs WHERE learner = 'vera'" \
  "^0$"
expect ivanova "$(insert_run)" \
  "permission denied for table runs"
expect ivanova "$(insert_run anna)" \
  "permission denied for table runs"
expect ivanova "UPDATE tappalundo.runs SET speed_cpm = 999" \
  "permission denied for table runs"
expect ivanova "DELETE FROM tappalundo.runs" \
  "permission denied for table runs"
expect ivanova "SELECT learner FROM tappalundo.class_learners() ORDER BY 1" \
  $'^anna\nboris$'
expect petrov "SELECT learner, count(*) FROM tappalundo.runs GROUP BY 1" \
  "^vera\\|1$"
# A teacher's own temporary tables, named as the catalogs, do not stand in for them.
expect petrov "CREATE TEMP TABLE pg_auth_members AS SELECT * FROM pg_catalog.pg_auth_members;
  INSERT INTO pg_auth_members (roleid, member) VALUES ('class_5b'::regrole, 'anna'::regrole);
  CREATE TEMP TABLE pg_roles AS SELECT * FROM pg_catalog.pg_roles;
  SELECT learner, count(*) FROM tappalundo.runs GROUP BY 1 ORDER BY 1" \
  "^vera\\|1$"
expect eve "SELECT count(*) FROM tappalundo.runs" \
  "permission denied for schema tappalundo"
expect eve "$(insert_run)" \
  "permission denied for schema tappalundo"

# Nothing any of them did changed a stored run.
stored=$(as_role school postgres "SELECT learner, count(*), max(speed_cpm) FROM tappalundo.runs
  GROUP BY 1 ORDER BY 1")
check "the runs stand as sent" test "$stored" = $'anna|2|100\nboris|1|100\nvera|1|100'
finish
