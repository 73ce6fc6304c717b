#!/usr/bin/env bash
# End to end: a whole class on a class server of the test's own (a private PostgreSQL cluster
# set up with --class-setup). Two learners' copies of the program, each with a settings folder
# of its own, type lessons side by side; their runs reach the server, the teacher's window (F7)
# and report. The server crashes while runs are typed and comes back; a copy is killed while
# its insert waits on the server: every run arrives once.
#   usage: class_runs.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL PATH_TO_LOCK_GROUP_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The script runs itself again beside a cluster that is stopped whatever it did.
if [ -z "${TAPPALUNDO_TEST_PGHOST:-}" ]; then
  exec "$here/../class/with_cluster.sh" "$0" "$@"
fi
export E2E_SCREEN=${E2E_SCREEN:-1600x900}  # room for two windows side by side
source "$here/lib.sh"
setup_e2e "$@"

cluster="$TAPPALUNDO_TEST_PGHOST"
server="host=$cluster dbname=postgres"
sql() {  # role, statement
  "$TAPPALUNDO_TEST_PGBIN/psql" -X -q -v ON_ERROR_STOP=1 -tA "$server user=$1" -c "$2"
}
"$work/tappalundo" --class-setup "$server user=postgres" >/dev/null
sql postgres "CREATE ROLE class_5a NOLOGIN IN ROLE tappalundo_class;
              CREATE ROLE ivanova LOGIN IN ROLE tappalundo_teacher;
              GRANT class_5a TO ivanova;
              CREATE ROLE anna LOGIN IN ROLE tappalundo_learner, class_5a;
              CREATE ROLE boris LOGIN IN ROLE tappalundo_learner, class_5a;"

# A copy of the program in a folder of its own, its settings beside it: $1's, signed in as the
# profile $2 and placed $3 pixels from the screen's left.
new_copy() {
  mkdir -p "$work/$1"
  cp "$work/tappalundo" "$work/$1/tappalundo"
  printf '[ROOT]\r\nfirst=1\r\nintAllUser=1\r\nDefault=%s\r\nLeft=%s\r\nTop=20\r\nClassServer=%s user=%s\r\n[%s]\r\nLesson=1\r\nSpeedSetings=1\r\nErrorSetings=30\r\n' \
    "$2" "$3" "$server" "$1" "$2" >"$work/$1/tappalundo.ini"
}
new_copy anna Anna. 0
new_copy boris Boris. 780
declare -A PID WIN

# The runs $1 has typed so far, kept in a file: each case runs in a subshell of its own.
typed() { cat "$work/$1/typed" 2>/dev/null || echo 0; }
one_more_typed() { echo $(($(typed "$1") + 1)) >"$work/$1/typed"; }

# Starts $1's copy (read by AT-SPI) and waits for its window.
start_copy() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/$1/tappalundo" 2>>"$work/stderr.log" &
  PID[$1]=$!
  kill_at_exit "${PID[$1]}"
  local name=${1^}
  WIN[$1]=$(wait_window "^$name-*>урок:") || fail "no window for $1"
}

# Ends $1's copy as the desktop does at a logout.
stop_copy() {
  kill -TERM "${PID[$1]}"
  wait_exit "${PID[$1]}" || fail "$1's copy did not end"
}

# Kills $1's copy at once: no step of its own to end anything.
kill_copy() {
  kill -KILL "${PID[$1]}"
  wait "${PID[$1]}" 2>/dev/null || true
}

history_sql() {  # learner, query
  /usr/bin/python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1], timeout=10).execute(sys.argv[2]).fetchone()[0])' \
    "$work/$1/.tappalundo-history/tappalundo.sqlite" "$2" 2>/dev/null
}
local_runs() { history_sql "$1" "SELECT count(*) FROM runs"; }
local_ids() { history_sql "$1" "SELECT group_concat(uuid, ' ') FROM (SELECT uuid FROM runs ORDER BY uuid)"; }
waiting_locally() { history_sql "$1" "SELECT count(*) FROM outbox"; }
# "rows distinct-ids" of $1's runs on the server, read as its owner.
server_runs() { sql postgres "SELECT count(*) || ' ' || count(DISTINCT id) FROM tappalundo.runs WHERE learner = '$1'"; }
server_ids() { sql postgres "SELECT coalesce(string_agg(id::text, ' ' ORDER BY id::text), '') FROM tappalundo.runs WHERE learner = '$1'"; }

# The lesson window $1's caption names.
lesson_of() { xdotool getwindowname "$1" | sed 's/.*урок://'; }

# Gives $1's window the keyboard, as a click on it would (a window clicked keeps the focus
# when the pointer leaves it, as there is no window manager here).
keyboard_to() {
  move_pointer_into "${WIN[$1]}" 360 300 || fail "the pointer is not over $1's window"
  xdotool windowfocus "${WIN[$1]}"
  wait_focus_on "${WIN[$1]}" || fail "$1's window has not the keyboard"
}

# $1 starts the lesson the window shows, typing its first $2 characters with the keys of the
# Russian group.
type_start() {
  keyboard_to "$1"
  local text
  text=$("$lesson_text" "$(lesson_of "${WIN[$1]}")")
  type_russian "${text:0:$2}"
}

# $1 stops the run under way (the menu's "Стоп") and waits until the history has it.
stop_run() {
  one_more_typed "$1"
  click_at "${WIN[$1]}" "$STOP_X" "$MENU_Y"
  eventually equals "$(typed "$1")" local_runs "$1" || fail "$1's stopped run is not in the history"
}

# $1 types a run of the lesson shown and stops it.
stopped_run() {
  type_start "$1" 14
  stop_run "$1"
}

# $1 types lesson 1 to its end and closes the congratulation.
finished_lesson() {
  keyboard_to "$1"
  [ "$(lesson_of "${WIN[$1]}")" = 1 ] || fail "$1 is not on lesson 1"
  type_russian "$("$lesson_text" 1 | tr -d '\n')"
  one_more_typed "$1"
  wait_box_named "Хорошо" || fail "$1 did not pass lesson 1"
  "$lock_group" 0
  xdotool key Return
  wait_dialog_closed || fail "the congratulation did not close"
  eventually equals "$(typed "$1")" local_runs "$1" || fail "$1's lesson is not in the history"
}

# What $1's window shows of the runs waiting for the class server, as a screen reader reads it.
waiting_shown() { /usr/bin/python3 "$here/atspi_shown_text.py" "${PID[$1]}" "Ждут отправки в класс"; }

# Whether $1's window is read and shows no runs waiting.
none_waiting_shown() {
  local shown
  shown=$(waiting_shown "$1") && [ -z "$shown" ]
}

# Whether every run $1 typed is in the history once and on the server once, and none waits.
all_sent() {
  local n
  n=$(typed "$1")
  [ "$(local_runs "$1")" = "$n" ] &&
    [ "$(server_runs "$1")" = "$n $n" ] &&
    [ "$(server_ids "$1")" = "$(local_ids "$1")" ] &&
    [ "$(waiting_locally "$1")" = 0 ]
}

# Waits (up to $2 s) until all $1 typed is on the server; says what is where when not.
wait_all_sent() {
  eventually "${2:-60}" all_sent "$1" ||
    fail "$1 typed $(typed "$1"): history $(local_runs "$1"), server $(server_runs "$1"), waiting $(waiting_locally "$1")"
}

# Whether F7 in window $1 has brought up the class window (the role's answer may still be on
# its way at the first presses).
class_window_after_f7() {
  xdotool key --window "$1" F7
  window_shown '^Класс$'
}

# The names of the learners the class window of the teacher's copy $1 shows.
class_window_learners() {
  /usr/bin/python3 "$here/atspi_shown_text.py" "$1" "" | grep -x -e anna -e boris | sort -u | tr '\n' ' '
}

# Two copies side by side, each typing as its learner: their runs reach the server under their
# names, and the teacher sees both, in the class window and in the report.
two_learners_runs_reach_the_teacher() {
  start_atspi
  us_ru_keyboard
  start_copy anna
  start_copy boris
  stopped_run anna
  stopped_run boris
  stopped_run anna
  finished_lesson boris
  wait_all_sent anna
  wait_all_sent boris
  eventually none_waiting_shown anna || fail "anna's window shows runs waiting: $(waiting_shown anna)"
  stop_copy anna
  stop_copy boris

  mkdir -p "$work/teacher"
  cp "$work/tappalundo" "$work/teacher/tappalundo"
  printf '[ROOT]\r\nfirst=1\r\nLeft=300\r\nTop=300\r\nClassServer=%s user=ivanova\r\n' "$server" \
    >"$work/teacher/tappalundo.ini"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/teacher/tappalundo" 2>>"$work/stderr.log" &
  local teacher=$! win
  kill_at_exit "$teacher"
  win=$(wait_window "^TAPPALUNDO") || fail "no teacher's window"
  eventually class_window_after_f7 "$win" || fail "F7 opened no class window"
  eventually equals "anna boris " class_window_learners "$teacher" ||
    fail "the class window shows: $(class_window_learners "$teacher")"
  (cd "$work/teacher" && ./tappalundo --class-report "$work/report.csv") 2>/dev/null ||
    fail "no report"
  grep "^class_5a,anna,2," "$work/report.csv" >/dev/null &&
    grep "^class_5a,boris,2," "$work/report.csv" >/dev/null ||
    fail "the report: $(cat "$work/report.csv")"
  kill -TERM "$teacher"
  wait_exit "$teacher" || fail "the teacher's copy did not end"
}

# The server crashes while anna is in the middle of a run and stays down while both type more:
# the runs wait, and the windows say how many; once it is back each arrives once.
runs_typed_while_the_server_is_down_arrive_once() {
  start_atspi
  us_ru_keyboard
  start_copy anna
  start_copy boris
  type_start anna 7
  "$here/../class/pg_cluster.sh" down "$cluster"
  local text
  text=$("$lesson_text" "$(lesson_of "${WIN[anna]}")")
  type_russian "${text:7:7}"
  stop_run anna
  stopped_run boris
  stopped_run anna
  stopped_run anna
  eventually equals "Ждут отправки в класс: 3" waiting_shown anna ||
    fail "anna's window shows: '$(waiting_shown anna)'"
  eventually equals "Ждут отправки в класс: 1" waiting_shown boris ||
    fail "boris's window shows: '$(waiting_shown boris)'"
  if [ -n "${TAPPALUNDO_SCREENSHOTS:-}" ]; then  # the picture of anna's window in the README
    frame_of "${WIN[anna]}"
    import -window root -crop "${FRAME_W}x${FRAME_H}+$FRAME_X+$FRAME_Y" +repage \
      "$TAPPALUNDO_SCREENSHOTS/outbox-waiting.png"
  fi
  "$here/../class/pg_cluster.sh" up "$cluster"
  # The senders try again later and later while the server is down: up to half a minute here.
  wait_all_sent anna 120
  wait_all_sent boris 120
  eventually none_waiting_shown anna || fail "anna's window still shows: $(waiting_shown anna)"
  eventually none_waiting_shown boris || fail "boris's window still shows: $(waiting_shown boris)"
  stop_copy anna
  stop_copy boris
}

# Whether a statement of $1's waits for a lock on the server.
waits_for_a_lock() {
  [ "$(sql postgres "SELECT count(*) FROM pg_stat_activity WHERE usename = '$1' AND wait_event_type = 'Lock'")" = 1 ]
}

# Whether the holder's session has the runs table to itself.
table_held() {
  [ "$(sql postgres "SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation
                     WHERE c.relname = 'runs' AND l.mode = 'AccessExclusiveLock' AND l.granted")" = 1 ]
}

# A session that holds the runs table (every insert waits for it) until release_the_table.
hold_the_table() {
  mkfifo "$work/holder"
  "$TAPPALUNDO_TEST_PGBIN/psql" -X -q "$server user=postgres" <"$work/holder" >/dev/null 2>&1 &
  HOLDER=$!
  kill_at_exit "$HOLDER"
  exec 7>"$work/holder"
  echo "BEGIN; LOCK TABLE tappalundo.runs IN ACCESS EXCLUSIVE MODE;" >&7
  eventually table_held || fail "the table is not held"
}

release_the_table() {
  echo "COMMIT;" >&7
  exec 7>&-
  wait "$HOLDER" || fail "the holder's session failed"
  rm -f "$work/holder"
}

# anna's copy is killed while its insert waits on the server, and again right after runs end,
# before they could be sent or marked sent: started again, it sends each once.
a_copy_killed_while_sending_loses_and_doubles_nothing() {
  start_atspi
  us_ru_keyboard
  start_copy anna
  hold_the_table
  stopped_run anna
  eventually waits_for_a_lock anna || fail "anna's insert does not wait on the server"
  kill_copy anna
  release_the_table
  start_copy anna
  wait_all_sent anna
  for _ in 1 2 3; do
    stopped_run anna
    kill_copy anna
    start_copy anna
    wait_all_sent anna
  done
  stop_copy anna
}

# A copy ended (as at a logout) while its insert waits on the server ends all the same, its
# window gone; the run waits in its outbox and is sent once at the next start.
a_copy_ends_while_its_insert_waits_on_the_server() {
  start_atspi
  us_ru_keyboard
  start_copy boris
  hold_the_table
  stopped_run boris
  eventually waits_for_a_lock boris || fail "boris's insert does not wait on the server"
  stop_copy boris
  release_the_table
  start_copy boris
  wait_all_sent boris
  stop_copy boris
}

run two_learners_runs_reach_the_teacher
run runs_typed_while_the_server_is_down_arrive_once
run a_copy_killed_while_sending_loses_and_doubles_nothing
run a_copy_ends_while_its_insert_waits_on_the_server
finish_e2e
