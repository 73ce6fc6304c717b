#!/usr/bin/env bash
# End to end: after every dialog and message box closes, the main window has the keyboard: it
# holds the X input focus and a key pressed reaches the program (the pictured Shift sinks).
# Under twm, which gives the focus to a window only as the pointer crosses into it, the pointer
# stays still where it clicked; under openbox, which gives it on a click and to a new window,
# the pointer waits over the bare screen. Either way the pointer gives the window nothing.
#   usage: focus_after_dialogs.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL PATH_TO_LOCK_GROUP_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
# Room for a second program beside the first, clear of the dialogs centred on the screen.
export E2E_SCREEN=1920x1200
setup_e2e "$@"

BARE_SCREEN="20 1180"  # over no window
# The file dialog opens centred over the window, over the middle of "Печать из файла": clicked
# at its left end instead, the pointer is not under the dialog, and its closing does not move
# the pointer into the window.
OPENFILE_EDGE_X=12

# Types the Latin text $1 with physical keys in the US group.
type_latin() {
  "$lock_group" 0
  xte "str $1"
}

press_return() { xte 'key Return'; }

# Under openbox the pointer leaves for the bare screen before a dialog is closed; under twm it
# stays still, since moving it would hand the focus round by itself.
park_pointer() {
  if [ "$WM" = openbox ]; then
    xdotool mousemove $BARE_SCREEN
  fi
}

# Gives window $1 the focus as a user would: the pointer into it under twm, a click under
# openbox, at $2,$3 in the window (by default on the text area, which takes no clicks).
give_focus() {
  local x=${2:-360} y=${3:-60}
  if [ "$WM" = twm ]; then
    xdotool mousemove $BARE_SCREEN
    xdotool mousemove --window "$1" "$x" "$y"
  else
    click_at "$1" "$x" "$y"
  fi
  wait_focus_on "$1" || fail "window $1 does not take the focus even by hand"
}

# Waits until a window other than $@, the slow programs and none has the focus; sets DIALOG to
# it.
wait_box() {
  eventually box_has_focus "$@"
}

# Whether a window other than $@, the slow programs and none has the focus; sets DIALOG to it.
box_has_focus() {
  local f other
  f=$(focus_now)
  for other in 0 ${SLOW_WINDOWS:-} "$@"; do
    [ "$f" = "$other" ] && return 1
  done
  DIALOG=$f
}

# Waits until a box named $1 has the focus (a window other than $2..., the slow programs and
# none); sets DIALOG to it. Under twm a window the pointer is over can hold the focus for a
# moment before the box takes it.
wait_box_titled() {
  eventually box_titled_has_focus "$@"
}

box_titled_has_focus() {
  box_has_focus "${@:2}" && [ "$(xdotool getwindowname "$DIALOG" 2>/dev/null)" = "$1" ]
}

# The name of the window with the focus.
focus_name() {
  xdotool getwindowname "$(focus_now)" 2>/dev/null || true
}

# Waits until the pixel of window $1 at $2,$3 of its client area is $4.
wait_pixel() {
  local i menu
  menu=$(($(xwininfo -id "$1" | awk '/Height:/ {print $2}') - 449))
  for i in $(seq 1 50); do
    import -window "$1" "$work/shot.png"
    [ "$(pixel "$2" $(($3 + menu)) "$work/shot.png")" = "$4" ] && return 0
    sleep 0.1
  done
  return 1
}

# Window $1's left Shift cap is down ($2 = SUNK) or up ($2 = RAISED).
wait_shift() { wait_pixel "$1" 4 $((352 + 4)) "$2"; }

failures=0
note_failure() {
  echo "FAIL ($WM): $*" >&2
  failures=$((failures + 1))
}

# Window $1 (a text is up in it) has the keyboard back after $2 closed: it has the input focus,
# and the left Shift pressed sinks its pictured cap, which rises again on release. A failure is
# noted, and the focus given by hand so that the next dialog can be tried.
keyboard_back() {
  local win=$1 what=$2 ok=1
  if ! wait_focus_on "$win"; then
    note_failure "$what: the focus is on $(focus_now), not on the main window $win"
    ok=0
  fi
  xte 'keydown Shift_L'
  if ! wait_shift "$win" "$SUNK"; then
    note_failure "$what: a key pressed does not reach the program"
    ok=0
  fi
  xte 'keyup Shift_L'
  wait_shift "$win" "$RAISED" || note_failure "$what: the Shift cap stayed down"
  if [ "$ok" = 1 ]; then
    echo "  $WM: $what: the main window has the keyboard"
  else
    give_focus "$win"
  fi
}

# Waits until window $1 has gone from the screen. (Its losing the focus says less: under twm
# the main window takes the focus for a moment whenever a popup such as the file dialog's
# completion list lets the pointer go, and gives it back to the dialog.)
wait_gone() {
  local i
  for i in $(seq 1 150); do
    window_up "$1" || return 0
    sleep 0.1
  done
  return 1
}

# Closes the dialog with the focus ($DIALOG) with Return and waits until it has gone.
close_with_return() {
  park_pointer
  press_return
  wait_gone "$DIALOG" || fail "$1 did not close"
}

# Two more programs, one for each round, whose lesson runs are timed from the start: typed in
# full two minutes later, the lesson is too slow and the failure message comes up. Both are
# started under twm, so that the two minutes pass once; openbox takes the second one over (and
# starts its own when its round runs alone).
# Started with profile $1 at client place $2,$3; sets SLOW to its window.
start_slow_program() {
  local folder="$work/tappalundo-slow/$1"
  mkdir -p "$folder"
  cp "$program" "$folder/tappalundo"
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s.\nTop=%s\nLeft=%s\n[%s.]\nLesson=7\nSpeedSetings=150\nErrorSetings=30\n' \
    "$1" "$2" "$3" "$1" > "$folder/tappalundo.ini"
  "$folder/tappalundo" 2>>"$work/stderr.log" &
  SLOW=$(wait_window "$1------->урок:7") || fail "no window for the slow run"
  give_focus "$SLOW"
  xte 'keydown Shift_L'  # starts the run and its clock
  wait_shift "$SLOW" "$SUNK" || fail "the slow run did not start"
  xte 'keyup Shift_L'
  # 424 characters at 200 a minute take 127.2 s.
  echo $(($(date +%s) + 131)) > "$folder/due"
}

# Ends the slow run of profile $1 (window $SLOW): "Очень жаль, но ваша скорость печати меньше
# 200 зн." Its keyboard comes back as the message closes.
fail_slow_run() {
  local due
  due=$(cat "$work/tappalundo-slow/$1/due")
  while [ "$(date +%s)" -lt "$due" ]; do sleep 1; done
  give_focus "$SLOW"
  type_russian "$("$lesson_text" 7)"
  wait_box_titled "TAPPALUNDO 1.0" "$SLOW" "$win" ||
    fail "the lesson was not failed: the focus is on \"$(focus_name)\""
  close_with_return "the failure message"
  keyboard_back "$SLOW" "the failure message"
  [ "$(xdotool getwindowname "$SLOW")" = "$1------->урок:7" ] ||
    fail "after the failure: $(xdotool getwindowname "$SLOW")"
}

every_dialog_gives_the_keyboard_back() {
  WM=$1
  start_wm "$WM"
  xdotool mousemove $BARE_SCREEN
  if [ "$WM" = twm ]; then
    start_slow_program Vera 20 1150  # for the openbox round; lives on after this one
    SLOW_WINDOWS=$SLOW
    start_slow_program Pavel 640 1150
    kill_at_exit "$(pgrep -f "$work/tappalundo-slow/Pavel/tappalundo")"
    SLOW_WINDOWS+=" $SLOW"
  elif window_shown "Vera------->урок:7"; then
    SLOW=$(wait_window "Vera------->урок:7")  # the twm round's
    SLOW_WINDOWS=$SLOW
  else
    # The round on its own starts the slow program itself, and waits its two minutes.
    start_slow_program Vera 20 1150
    kill_at_exit "$(pgrep -f "$work/tappalundo-slow/Vera/tappalundo")"
    SLOW_WINDOWS=$SLOW
  fi

  local key="Olga."
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\nTop=40\nLeft=40\n[%s]\nLesson=1\nSpeedSetings=1\nErrorSetings=30\n' \
    "$key" "$key" > "$ini"
  printf 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa' > "$work/a.txt"
  start_app
  local win
  win=$(wait_window "Olga------->урок:1") || fail "no window"
  give_focus "$win"

  # The about box, closed with its default button.
  click_at "$win" "$ABOUT_X" "$MENU_Y"
  wait_box "$win" || fail "the about box did not open"
  close_with_return "the about box"
  keyboard_back "$win" "the about box"

  # The file dialog, cancelled.
  click_at "$win" "$OPENFILE_EDGE_X" "$MENU_Y"
  wait_box "$win" || fail "the file dialog did not open"
  park_pointer
  xte 'key Escape'
  wait_gone "$DIALOG" || fail "the file dialog did not close on Escape"
  keyboard_back "$win" "the file dialog, cancelled"

  # The file dialog, a file chosen by its name. The name field's completion list may take the
  # first Return, as it would from a person typing fast.
  click_at "$win" "$OPENFILE_EDGE_X" "$MENU_Y"
  wait_box "$win" || fail "the file dialog did not open"
  park_pointer
  type_latin "$work/a.txt"
  press_return
  local i
  for i in $(seq 1 150); do
    window_up "$DIALOG" || break
    [ $((i % 30)) = 0 ] && press_return
    sleep 0.1
  done
  window_up "$DIALOG" && fail "the file dialog did not close"
  keyboard_back "$win" "the file dialog"
  click_at "$win" "$STOP_X" "$MENU_Y"  # ends the file run: signing in is offered again

  # The sign-in dialog with no name: "ошибка"; closed, the dialog is up again with the keyboard
  # (it may come back as another X window).
  click_at "$win" "$SIGN_IN_X" "$MENU_Y"
  wait_box "$win" || fail "the sign-in dialog did not open"
  park_pointer
  press_return
  wait_box_titled "ошибка" "$win" "$DIALOG" ||
    fail "no \"ошибка\" box: the focus is on \"$(focus_name)\""
  local error_box=$DIALOG
  press_return
  if wait_box "$win" "$error_box"; then
    echo "  $WM: \"ошибка\": the sign-in dialog has the keyboard"
  else
    note_failure "\"ошибка\": the focus is on $(focus_now), not on the sign-in dialog"
    DIALOG=$(xdotool search --onlyvisible --classname tappalundo | grep -v "^$win\$" | sed -n 1p)
    give_focus "$DIALOG" 4 4  # its frame
  fi
  # The sign-in dialog, closed with a known name.
  type_latin "Olga"
  press_return
  wait_gone "$DIALOG" || fail "the sign-in dialog did not close"
  keyboard_back "$win" "the sign-in dialog"
  [ "$(xdotool getwindowname "$win")" = "Olga------->урок:1" ] ||
    fail "signed in as $(xdotool getwindowname "$win")"
  click_at "$win" "$STOP_X" "$MENU_Y"

  # A new name: the question "Создается новый пользователь.", answered OK.
  click_at "$win" "$SIGN_IN_X" "$MENU_Y"
  wait_box "$win" || fail "the sign-in dialog did not open"
  park_pointer
  type_latin "Ivan"
  press_return
  wait_box_titled "Сообщение" "$win" "$DIALOG" ||
    fail "no new-user question: the focus is on \"$(focus_name)\""
  close_with_return "the new-user question"
  keyboard_back "$win" "the new-user question"
  [ "$(xdotool getwindowname "$win")" = "Ivan------->урок:1" ] ||
    fail "signed in as $(xdotool getwindowname "$win")"

  # Lesson 1 passed: "Хорошо".
  type_russian "$("$lesson_text" 1)"
  wait_box_titled "Хорошо" "$win" || fail "no \"Хорошо\": the focus is on \"$(focus_name)\""
  close_with_return "\"Хорошо\""
  keyboard_back "$win" "\"Хорошо\""
  [ "$(xdotool getwindowname "$win")" = "Ivan------->урок:2" ] ||
    fail "after the lesson: $(xdotool getwindowname "$win")"

  # No errors allowed: the first wrong key brings "Ошибок больше 0%".
  allow_no_errors "$win"
  xte 'key x'
  wait_box_titled "TAPPALUNDO 1.0" "$win" ||
    fail "no error limit message: the focus is on \"$(focus_name)\""
  close_with_return "the error limit message"
  keyboard_back "$win" "the error limit message"
  client_origin "$win"
  xdotool mousemove $((CLIENT_X + 392 + 132)) $((CLIENT_Y + 178)) click 1
  xte 'key End'  # 30 % again

  # The pacer at 200 characters a minute catches up: "Начнем сначала!!!". It starts at a key
  # pressed more than 5 s into the run, past the fifth character.
  xdotool mousemove $((CLIENT_X + 64 + 132)) $((CLIENT_Y + 178)) click 1
  xte 'key End'
  local lesson2
  lesson2=$("$lesson_text" 2)
  type_russian "${lesson2:0:6}"  # the run began with the Shift of the check above
  sleep 5.5
  type_russian "${lesson2:6:1}"
  wait_box_titled "TAPPALUNDO 1.0" "$win" ||
    fail "the pacer did not catch up: the focus is on \"$(focus_name)\""
  close_with_return "the pacer's message"
  keyboard_back "$win" "the pacer's message"

  # The slow run ends: the failure message.
  if [ "$WM" = twm ]; then fail_slow_run Pavel; else fail_slow_run Vera; fi

  stop_child WM_PID
  [ "$failures" = 0 ]
}

under_twm() { every_dialog_gives_the_keyboard_back twm; }
under_openbox() { every_dialog_gives_the_keyboard_back openbox; }

run under_twm
run under_openbox

finish_e2e
