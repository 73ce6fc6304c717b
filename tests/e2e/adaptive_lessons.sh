#!/usr/bin/env bash
# End to end: adaptive lessons, typed one after another with real key codes, each unlike the
# one before, unlock a letter; the caption, the settings file (with the time the letter
# opened) and --print-lesson adaptive all say so.
#   usage: adaptive_lessons.sh PATH_TO_PROGRAM [PATH_TO_LESSON_TEXT_TOOL [PATH_TO_LOCK_GROUP]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
setup_e2e "$@"

KEY="Vera."

# Types US-layout text $1 by physical keys (xte), 20 ms apart.
type_keys() {
  local text=$1 args=() i c
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    [ "$c" = " " ] && c=space
    args+=("key $c" "usleep 20000")
  done
  xte "${args[@]}"
}

# The letters the notice of --print-lesson adaptive names as unlocked.
unlocked_in() {
  sed -n 's/.*адаптивный урок: \([a-z]*\).*/\1/p' "$1"
}

three_adaptive_lessons_unlock_a_letter() {
  no_history
  us_ru_keyboard
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nCourse=en\nEnLesson=1\nSpeedSetings=1\nErrorSetings=30\n' \
    "$KEY" "$KEY" > "$ini"
  "$work/tappalundo" --print-lesson adaptive >/dev/null 2>"$work/before" ||
    fail "no adaptive lesson to print: $(cat "$work/before")"
  local before after win text round previous=""
  before=$(unlocked_in "$work/before")
  [ ${#before} = 6 ] || fail "six letters to start, not '$before'"
  start_app
  win=$(wait_window "Vera------->English") || fail "no window"
  client_origin "$win"
  move_pointer $((CLIENT_X + 360)) $((CLIENT_Y + 80)) || fail "the pointer did not move"
  xte 'key F5'
  wait_window "Vera------->адаптивный урок: $before, дальше" >/dev/null ||
    fail "F5 put up no adaptive lesson"
  for round in 1 2 3; do
    # The program and the printer make the same lesson from the same history.
    text=$("$work/tappalundo" --print-lesson adaptive 2>/dev/null) || fail "no lesson $round"
    [ "$text" != "$previous" ] || fail "lesson $round is the one before again: $text"
    previous=$text
    type_keys "$text"
    wait_box_named "Хорошо" || fail "adaptive lesson $round not passed"
    xte 'key Return'
    wait_dialog_closed || fail "the congratulation did not close"
    # The next lesson is put up as the box closes, before the keys typed next are read.
    wait_focus_on "$win" || fail "the window did not take the keyboard back"
  done
  "$work/tappalundo" --print-lesson adaptive >/dev/null 2>"$work/after" || fail "no lesson after"
  after=$(unlocked_in "$work/after")
  [ ${#after} -gt ${#before} ] && [ "${after:0:6}" = "$before" ] ||
    fail "no letter unlocked: '$before' then '$after'"
  wait_window "Vera------->адаптивный урок: $after, дальше" >/dev/null ||
    fail "the caption does not show '$after'"
  wait_setting "$KEY" AdaptiveEn "$ini" ${#after} || fail "AdaptiveEn not stored"
  # The day each letter opened is kept for the statistics.
  [[ "$(ini_value "$KEY" AdaptiveEnOpened "$ini")" =~ ^7:[0-9]{10}( [0-9]+:[0-9]{10})*$ ]] ||
    fail "no time kept for the letters opened: '$(ini_value "$KEY" AdaptiveEnOpened "$ini")'"
  [ "$(ini_value "$KEY" EnLesson "$ini")" = 1 ] || fail "the course lesson moved"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
}

# --print-lesson adaptive needs no display, and says so when no profile loads at start.
printing_needs_no_display() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  local code=0
  env -u DISPLAY "$work/tappalundo" --print-lesson adaptive >/dev/null 2>"$work/err" || code=$?
  [ "$code" = 1 ] && grep -q "Нет профиля" "$work/err" || fail "no profile: $code $(cat "$work/err")"
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nLesson=5\n' "$KEY" "$KEY" > "$ini"
  code=0
  env -u DISPLAY "$work/tappalundo" --print-lesson adaptive >"$work/out" 2>"$work/err" || code=$?
  [ "$code" = 0 ] && [ -s "$work/out" ] || fail "without a display: $code $(cat "$work/err")"
}

run printing_needs_no_display
run three_adaptive_lessons_unlock_a_letter
finish_e2e
