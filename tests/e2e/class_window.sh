#!/usr/bin/env bash
# End to end: a teacher's "Класс" window on a class server of the test's own (a private
# PostgreSQL cluster): F7 opens it for the teacher, and Enter on the first learner opens their
# statistics from the server's runs; the teacher's report names both learners.
#   usage: class_window.sh PATH_TO_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The script runs itself again beside a cluster that is stopped whatever it did.
if [ -z "${TAPPALUNDO_TEST_PGHOST:-}" ]; then
  exec "$here/../class/with_cluster.sh" "$0" "$@"
fi
source "$here/lib.sh"
setup_e2e "$@"

server="host=$TAPPALUNDO_TEST_PGHOST dbname=postgres"
sql() {  # role, statement
  "$TAPPALUNDO_TEST_PGBIN/psql" -X -q -v ON_ERROR_STOP=1 -tA "$server user=$1" -c "$2"
}
"$work/tappalundo" --class-setup "$server user=postgres" >/dev/null
sql postgres "CREATE ROLE class_5a NOLOGIN IN ROLE tappalundo_class;
              CREATE ROLE ivanova LOGIN IN ROLE tappalundo_teacher, class_5a;
              CREATE ROLE anna LOGIN IN ROLE tappalundo_learner, class_5a;
              CREATE ROLE boris LOGIN IN ROLE tappalundo_learner, class_5a;"
# Lessons a learner typed, sent as the learner: the policy lets each name only themselves.
send_lessons() {  # role, how many
  sql "$1" "INSERT INTO tappalundo.runs (id, profile_key, source_kind, course, lesson, file_name,
              finished_at, characters, errors, duration_ms, speed_cpm, error_percent, outcome,
              layout, figures)
            SELECT gen_random_uuid(), 'P.x', 'lesson', 'Русский', 1 + r / 10, ''::bytea,
                   now() - make_interval(hours => $2 - r), 200, 2, 60000, 100 + r, 1, 'passed',
                   'ru', '[[\"ru\",[[224,40,2,9000,39,[]]],[]]]'::jsonb
            FROM generate_series(1, $2) r"
}
send_lessons anna 40
send_lessons boris 3

as_role() {
  printf '[ROOT]\r\nfirst=1\r\nClassServer=%s user=%s\r\n' "$server" "$1" >"$ini"
}

# Whether F7 in window $1 has brought up the class window (the role's answer may still be on
# its way at the first presses).
class_window_after_f7() {
  xdotool key --window "$1" F7
  window_shown '^Класс$'
}

# Whether Enter in the class window has opened the first learner's statistics (the report may
# still be loading at the first presses).
statistics_after_enter() {
  xdotool key Return
  window_shown '^Статистика — anna$'
}

teacher_opens_the_class_and_a_learner() {
  as_role ivanova
  start_app
  local win
  win=$(wait_window "TAPPALUNDO") || fail "no window"
  eventually class_window_after_f7 "$win" || fail "F7 opened no class window"
  local class
  class=$(wait_window '^Класс$')
  wait_focus_on "$class" || fail "the class window has not the keyboard"
  eventually statistics_after_enter || fail "Enter opened no learner's statistics"
  # The report of the same teacher has both learners, with all their runs.
  "$work/tappalundo" --class-report "$work/report.csv" 2>/dev/null || fail "no report"
  grep '^class_5a,anna,40,' "$work/report.csv" >/dev/null || fail "anna is not in the report"
  grep '^class_5a,boris,3,' "$work/report.csv" >/dev/null || fail "boris is not in the report"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
}

run teacher_opens_the_class_and_a_learner
finish_e2e
