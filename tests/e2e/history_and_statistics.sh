#!/usr/bin/env bash
# End to end: the run history the program keeps, its CSV export, and the statistics window.
#   usage: history_and_statistics.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
setup_e2e "$@"

KEY="Vera."

# Types lesson 1 in window $1 with $2 wrong keys after its first character; closes the
# congratulation. Sets TYPED_MS to the time from the first key to the last.
type_lesson_one() {
  local text t0 t1 i
  text=$("$lesson_text" 1)
  t0=$(date +%s%N)
  xdotool type --delay 12 "${text:0:1}"
  for i in $(seq 1 "$2"); do xdotool type --delay 12 "#"; done
  xdotool type --delay 12 "${text:1}"
  t1=$(date +%s%N)
  TYPED_MS=$(( (t1 - t0) / 1000000 ))
  wait_box_named "Хорошо" || fail "no congratulation"
  xdotool key Return
  wait_dialog_closed || fail "the congratulation did not close"
}

# A profile types lesson 1 twice (once with two wrong keys); the export has both runs with
# their true figures, oldest first.
lesson_runs_are_exported_with_their_figures() {
  no_history
  us_ru_keyboard
  local times="" round
  for round in 1 2; do
    printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nLesson=1\nSpeedSetings=1\nErrorSetings=30\n' \
      "$KEY" "$KEY" > "$ini"
    start_app
    local win
    win=$(wait_window "Vera------->урок:1") || fail "no window"
    type_lesson_one "$win" $(( round == 1 ? 2 : 0 ))
    times+=" $TYPED_MS"
    kill -TERM "$pid"
    wait_exit "$pid" || fail "no exit"
  done
  "$work/tappalundo" --export-history "$work/h.csv" || fail "the export failed"
  local length
  length=$("$lesson_text" 1 | tr -d '\n' | wc -m)
  awk -F, -v n="$length" -v times="$times" '
    function bad(why) { if (!failed) failed = why }
    BEGIN { RS = "\r\n"; split(times, t, " ") }
    NR == 1 { if ($0 != "finished_at,profile,source,lesson,characters,errors,seconds,speed_cpm,error_percent,outcome,layout,typed_instead") bad("header"); next }
    { rows++
      if ($2 != "Vera" || $3 != "lesson" || $4 != 1 || $5 != n || $10 != "passed" || $11 != "ru") bad("fields")
      if ($6 != (rows == 1 ? 2 : 0)) bad("errors")
      # The seconds lie within what the keys took, give or take the first and last key.
      if ($7 * 1000 > t[rows] + 500 || $7 * 1000 < t[rows] - 1500) bad("seconds")
      if (($8 - $5 / $7 * 60) ^ 2 > ($8 / 50) ^ 2) bad("speed")
      if (($9 - $6 * 100 / $5) ^ 2 > 0.01) bad("error share") }
    END { if (!failed && rows != 2) failed = "rows"; if (failed) { print failed; exit 1 } }' \
    "$work/h.csv" || fail "the export is not right: $(cat "$work/h.csv")"
}

# A profile that misses "ж" often gets a drill rich in "ж" (three times its share in lesson 20
# at least), from F3 as from --print-drill, with "ж" named in the caption and on stderr.
a_drill_works_on_the_weak_keys() {
  no_history
  us_ru_keyboard
  local text round win
  text=$("$lesson_text" 20)
  for round in 1 2; do
    printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nLesson=20\nSpeedSetings=1\nErrorSetings=30\n' \
      "$KEY" "$KEY" > "$ini"
    start_app
    win=$(wait_window "Vera------->урок:20") || fail "no window"
    setxkbmap -layout ru
    # A wrong key before every "ж", one the Russian layout has: xdotool types a character the
    # layout lacks on a spare key it maps for that one press, and a program that reads the
    # mapping late, once it has been undone, takes the press for no character at all.
    xdotool type --delay 12 "${text//ж/1ж}"
    wait_box_named "Хорошо" || fail "lesson 20 was not passed"
    xdotool key Return
    wait_dialog_closed || fail "the congratulation did not close"
    kill -TERM "$pid"
    wait_exit "$pid" || fail "no exit"
  done
  setxkbmap -layout us,ru
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nLesson=20\nSpeedSetings=1\nErrorSetings=30\n' \
    "$KEY" "$KEY" > "$ini"
  local drill
  drill=$("$work/tappalundo" --print-drill 2>"$work/drill-keys") ||
    fail "no drill: $drill $(cat "$work/drill-keys")"
  grep -q "^Работа над ошибками: ж" "$work/drill-keys" || fail "keys not named: $(cat "$work/drill-keys")"
  awk -v drill="$drill" -v lesson="$text" 'BEGIN {
    d = gsub(/ж/, "", drill) / (length(drill) + 0.0); l = gsub(/ж/, "", lesson) / (length(lesson) + 0.0)
    exit !(d >= 3 * l) }' || fail "not rich in ж: $drill"
  start_app
  win=$(wait_window "Vera------->урок:20") || fail "no window"
  xdotool key F3
  wait_window "Vera------->работа над ошибками: ж" >/dev/null || fail "F3 put up no drill on ж"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
}

# Whether window $1 shows more than 50 colours: it is painted with something in it.
shows_much() {
  import -window "$1" "$work/statistics.png" &&
    [ "$(convert "$work/statistics.png" -format '%k' info:)" -gt 50 ]
}

# The statistics window opens by its button between the two panels and by F2, for the
# signed-in profile, and shows something.
the_statistics_window_opens_by_its_button_and_by_f2() {
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nLesson=2\n' "$KEY" "$KEY" > "$ini"
  start_app
  local win stats
  win=$(wait_window "Vera------->урок:2") || fail "no window"
  client_origin "$win"
  xdotool mousemove $((CLIENT_X + 349 + 15)) $((CLIENT_Y + 168 + 16)) click 1
  stats=$(wait_window "^Статистика$") || fail "the button opened no statistics"
  eventually shows_much "$stats" || fail "the statistics window looks empty ($(
    convert "$work/statistics.png" -format '%k' info:) colours)"
  # Escape closes it (without a window manager the window under the pointer has the keys).
  eval "$(xdotool getwindowgeometry --shell "$stats")"
  move_pointer $((X + 20)) $((Y + 20)) || fail "the pointer did not move"
  xdotool key Escape
  wait_no_window "^Статистика$" || fail "Escape left it open"
  move_pointer $((CLIENT_X + 360)) $((CLIENT_Y + 80)) || fail "the pointer did not move"
  xdotool key F2
  wait_window "^Статистика$" >/dev/null || fail "F2 opened no statistics"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
}

# The open dialog lists the folder the history is kept in while another copy of the program
# reads the history and records a run: no run of either is lost. (A process that opens and
# closes a file of SQLite's drops SQLite's locks on it; the other copy then takes itself for
# the only user and deletes the log the first one still writes to.)
no_run_is_lost_while_the_open_dialog_lists_the_history() {
  no_history
  us_ru_keyboard
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nLesson=1\nSpeedSetings=1\nErrorSetings=30\n' \
    "$KEY" "$KEY" > "$ini"
  start_app
  local win before folder i
  win=$(wait_window "Vera------->урок:1") || fail "no window"
  type_lesson_one "$win" 0
  wait_window "Vera------->урок:2" >/dev/null || fail "lesson 2 not put up"
  for folder in "$work" "$work/.tappalundo-history"; do
    before=$(focus_now)
    click_at "$win" "$OPENFILE_X" "$MENU_Y"
    wait_focus_change "$before" "$win" || fail "the file dialog did not open"
    xdotool type --delay 5 "$folder/"
    xdotool key Return
    # The dialog lists the folder: a thread of its own reads (and opens) the files there, which
    # nothing on the screen tells the end of. The other copy works while it may.
    sleep 1.5
    "$work/tappalundo" --print-drill >/dev/null 2>&1 || true
    "$lesson_text" --record "$ini" "$KEY" || fail "the other copy could not record"
    for i in 1 2 3 4 5; do  # the first Escape may close the name's completion list
      xdotool key Escape
      eventually 3 not window_up "$DIALOG" && break
    done
    wait_dialog_closed || fail "the file dialog did not close"
  done
  local text
  text=$("$lesson_text" 2)
  xdotool type --delay 12 "${text:0:5}"
  click_at "$win" "$STOP_X" "$MENU_Y"
  local runs="source,lesson lesson,1 file,other-copy.txt file,other-copy.txt lesson,2 "
  # The stopped run is recorded as the click is handled.
  eventually equals "$runs" exported_runs || fail "runs lost, the program running: $(exported_runs)"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
  [ "$(exported_runs)" = "$runs" ] || fail "runs lost, the program ended: $(exported_runs)"
}

# The source and lesson of each run in the exported history, on one line.
exported_runs() {
  "$work/tappalundo" --export-history "$work/h.csv" &&
    cut -d, -f3,4 "$work/h.csv" | tr -d '\r' | tr '\n' ' '
}

# The export and the drill need no display; an option the program does not know is refused
# with the usage, and the window without a display, or with one that is not there, says what
# is missing.
the_command_line_needs_no_display() {
  no_history  # no weak keys: no drill to print
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nLesson=1\n' "$KEY" "$KEY" > "$ini"
  local code
  code=0; env -u DISPLAY "$work/tappalundo" --export-history "$work/nd.csv" 2>"$work/err" || code=$?
  [ "$code" = 0 ] && [ -s "$work/nd.csv" ] || fail "--export-history without a display: $code"
  code=0; env -u DISPLAY "$work/tappalundo" --print-drill >/dev/null 2>"$work/err" || code=$?
  [ "$code" = 1 ] && grep -q . "$work/err" || fail "--print-drill without a display: $code"
  code=0; env -u DISPLAY "$work/tappalundo" --bogus >"$work/out" 2>"$work/err" || code=$?
  [ "$code" = 2 ] || fail "an unknown option exited with $code"
  grep -q -- "--bogus" "$work/err" && grep -q -- "--export-history" "$work/err" ||
    fail "no usage on stderr: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "the usage went to stdout"
  code=0; env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/tappalundo" \
    2>"$work/err" || code=$?
  [ "$code" = 1 ] && grep -q DISPLAY "$work/err" || fail "the window without a display: $code"
  # A display named but not there is told alike: an X server that does not run, a platform Qt
  # does not have, a Wayland socket no compositor serves.
  local where
  for where in "DISPLAY=:99999" "DISPLAY=$DISPLAY -platform xyz" \
    "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nosuch XDG_RUNTIME_DIR=$work"; do
    local vars=() args=() word
    for word in $where; do
      case "$word" in
        *=*) vars+=("$word") ;;
        *) args+=("$word") ;;
      esac
    done
    code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${vars[@]}" "$work/tappalundo" \
      "${args[@]}" 2>"$work/err" || code=$?
    [ "$code" = 1 ] && grep -F "Нет дисплея" "$work/err" >/dev/null ||
      fail "$where: status $code, $(cat "$work/err")"
  done
}

# With a class server named, each run also waits in the history's outbox, with an id of its own,
# and no box is shown for it (no server answers here); on a network home (forced) the history
# is kept without WAL. Without a class server the outbox takes nothing.
runs_wait_for_the_class_server_in_the_outbox() {
  no_history
  us_ru_keyboard
  local history="$work/.tappalundo-history/tappalundo.sqlite" server round
  for round in 1 2; do
    server=$([ "$round" = 1 ] && echo $'\nClassServer=service=tappalundo_nosuch' || true)
    printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s%s\n[%s]\nLesson=1\nSpeedSetings=1\nErrorSetings=30\n' \
      "$KEY" "$server" "$KEY" > "$ini"
    TAPPALUNDO_NETWORK_FS=1 start_app
    local win
    win=$(wait_window "Vera------->урок:1") || fail "no window"
    type_lesson_one "$win" 0
    kill -TERM "$pid"
    wait_exit "$pid" || fail "no exit"
  done
  sql() {
    python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchone()[0])' \
      "$history" "$1"
  }
  [ "$(sql "SELECT count(*) FROM runs")" = 2 ] || fail "runs: $(sql "SELECT count(*) FROM runs")"
  [ "$(sql "SELECT count(*) FROM outbox")" = 1 ] || fail "outbox: $(sql "SELECT count(*) FROM outbox")"
  [ "$(sql "SELECT count(DISTINCT uuid) FROM runs WHERE uuid GLOB '????????-????-4???-????-????????????'")" = 2 ] ||
    fail "ids: $(sql "SELECT group_concat(uuid) FROM runs")"
  [ "$(sql "PRAGMA journal_mode")" = delete ] || fail "in WAL on a network home"
  [ ! -e "$history-wal" ] || fail "a WAL file on a network home"
}

run the_command_line_needs_no_display
run lesson_runs_are_exported_with_their_figures
run no_run_is_lost_while_the_open_dialog_lists_the_history
run a_drill_works_on_the_weak_keys
run the_statistics_window_opens_by_its_button_and_by_f2
run runs_wait_for_the_class_server_in_the_outbox

finish_e2e
