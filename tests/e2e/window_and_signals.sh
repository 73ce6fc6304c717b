#!/usr/bin/env bash
# End to end: termination signals with every kind of modal window open, and where the main
# window stands, start after start.
#   usage: window_and_signals.sh PATH_TO_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
setup_e2e "$@"

open_sign_in() { click_at "$1" "$SIGN_IN_X" "$MENU_Y"; }
open_name_error() {
  open_sign_in "$1"
  wait_focus_change "$1" || fail "no sign-in dialog"
  xdotool key Return  # no name: "ошибка"
  wait_box_named "^ошибка$" || fail "no \"ошибка\" box"
}
open_about() { click_at "$1" "$ABOUT_X" "$MENU_Y"; }
open_file_dialog() { click_at "$1" "$OPENFILE_X" "$MENU_Y"; }
open_error_limit() {
  printf 'abcdef' > "$work/six.txt"
  allow_no_errors "$1"
  open_file "$1" "$work/six.txt"
  xdotool type --delay 50 "ax"
}

# A termination signal while the window opened by $1 is up ends the program, as "Выход" would:
# the window position is written and the settings file is whole. (A modal loop the signal did
# not end would keep the program for good; the sanitizers' leak check makes a sound exit slow on
# a loaded machine, so the exit is given the usual ten seconds.)
a_signal_ends_the_program_with() {
  printf '[ROOT]\nfirst=1\nTop=130\nLeft=140\n' > "$ini"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  "$1" "$win"
  wait_focus_change "$win" || fail "$1: nothing opened"
  sed -i '/^Top=/d; /^Left=/d' "$ini"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "$1: still running after SIGTERM"
  [ "$(ini_value ROOT Top "$ini")" = 130 ] || fail "$1: Top not written"
  [ "$(ini_value ROOT Left "$ini")" = 140 ] || fail "$1: Left not written"
  [ "$(ini_value ROOT first "$ini")" = 1 ] || fail "$1: the settings file lost a key"
}
the_sign_in_dialog() { a_signal_ends_the_program_with open_sign_in; }
the_missing_name_box() { a_signal_ends_the_program_with open_name_error; }
the_about_box() { a_signal_ends_the_program_with open_about; }
the_file_dialog() { a_signal_ends_the_program_with open_file_dialog; }
the_error_limit_box() { a_signal_ends_the_program_with open_error_limit; }

# Whether window $1 is framed (a title bar above it) with its client area at $2.
framed_at() {
  client_place "$1"
  frame_of "$1"
  [ "$CLIENT_PLACE" = "$2" ] && [ "$FRAME_Y" -lt "${2#*,}" ]
}

# Whether window $1 with its frame lies wholly on the 1024 x 768 screen.
wholly_on_screen() {
  frame_of "$1"
  [ "$FRAME_X" -ge 0 ] && [ "$FRAME_Y" -ge 0 ] &&
    [ $((FRAME_X + FRAME_W)) -le 1024 ] && [ $((FRAME_Y + FRAME_H)) -le 768 ]
}

# Under a window manager that frames the window, a window closed at a place opens there again,
# start after start.
the_window_stays_put_under_a_window_manager() {
  start_wm
  printf '[ROOT]\nfirst=1\nTop=100\nLeft=120\n' > "$ini"
  local round win
  for round in 1 2 3; do
    start_app
    win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
    # Framed and put in place, it stays there: the place written at the exit is checked too.
    eventually framed_at "$win" "120,100" ||
      fail "start $round: the window is at $CLIENT_PLACE, its frame's top at $FRAME_Y"
    click_at "$win" "$EXIT_X" "$MENU_Y"
    wait_exit "$pid" || fail "no exit"
    [ "$(ini_value ROOT Top "$ini")" = 100 ] || fail "start $round: Top=$(ini_value ROOT Top "$ini")"
    [ "$(ini_value ROOT Left "$ini")" = 120 ] || fail "start $round: Left=$(ini_value ROOT Left "$ini")"
  done
}

# A place stored off every screen opens the window wholly on the screen (1024 x 768 here).
a_place_off_the_screen_comes_onto_it() {
  local wm place win
  for wm in none twm; do
    [ "$wm" = twm ] && start_wm
    for place in "1100 1500" "-5000 -5000" "99999 99999" "700 100"; do
      set -- $place
      printf '[ROOT]\nfirst=1\nTop=%s\nLeft=%s\n' "$1" "$2" > "$ini"
      start_app
      win=$(wait_window "TAPPALUNDO 1.0") || fail "no window for $place"
      eventually wholly_on_screen "$win" ||
        fail "$wm, Top/Left $place: the window stands at $FRAME_X,$FRAME_Y ${FRAME_W}x$FRAME_H"
      kill -TERM "$pid"
      wait_exit "$pid" || fail "no exit"
    done
    stop_child WM_PID
  done
}

run the_window_stays_put_under_a_window_manager
run a_place_off_the_screen_comes_onto_it
run the_sign_in_dialog
run the_missing_name_box
run the_about_box
run the_file_dialog
run the_error_limit_box

finish_e2e
