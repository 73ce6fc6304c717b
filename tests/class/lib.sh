# Helpers for the class store's scripts, which run under with_cluster.sh.
pgbin=$TAPPALUNDO_TEST_PGBIN
socket=$TAPPALUNDO_TEST_PGHOST
passed=0
failed=0

ok() {
  echo "ok: $1"
  passed=$((passed + 1))
}
fail() {
  echo "FAILED: $1"
  failed=$((failed + 1))
}
check() {  # description, command...
  local what=$1
  shift
  if "$@"; then ok "$what"; else fail "$what"; fi
}
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" = 0 ]
}

# A connection string to database $1 as role $2.
conninfo() { echo "host=$socket dbname=$1 user=$2"; }

# psql as role $2 in database $1, one statement $3: output and errors together.
as_role() {
  "$pgbin/psql" -X -q -v ON_ERROR_STOP=1 -tA "$(conninfo "$1" "$2")" -c "$3" 2>&1
}

# A new database $1, set up by the program $2 with --class-setup.
new_school() {
  as_role postgres postgres "CREATE DATABASE $1" >/dev/null
  "$2" --class-setup "$(conninfo "$1" postgres)" >/dev/null
}

# The statement that inserts a run in the learner's own name, or in $1's when given.
insert_run() {
  local learner=${1:+"'$1', "} column=${1:+"learner, "}
  echo "INSERT INTO tappalundo.runs (${column}id, profile_key, source_kind, course, lesson,
    file_name, finished_at, characters, errors, duration_ms, speed_cpm, error_percent, outcome,
    layout, figures) VALUES (${learner}gen_random_uuid(), 'p', 'lesson', 'Русский', ${2:-1}, '',
    now(), 100, 2, 60000, 100, 2, 'passed', 'ru',
    '[[\"ru\", [[224, 40, 10, 9000, 39, []]], []]]')"
}
