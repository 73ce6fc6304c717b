#!/usr/bin/env bash
# End to end: what the keys do as the layout list changes under the program, characters that
# Windows-1251 cannot hold, and keys released while a message box has the keyboard.
#   usage: keys_and_layouts.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL PATH_TO_LOCK_GROUP_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
setup_e2e "$@"

YELLOW="255,255,0"
HOME_BLUE="170,170,255"
# The colour of the face of the cap whose top-left corner is $1,$2 in the client area.
cap_colour() {
  import -window root "$work/shot.png"
  pixel $((CLIENT_X + $1 + 20)) $((CLIENT_Y + $2 + 20)) "$work/shot.png"
}

# The layout list changes while the program runs (us,ru becomes ru,us): the next-key marks
# follow the new list from the next keystroke.
marks_follow_a_new_layout_list() {
  setxkbmap -layout us,ru
  printf 'фыфыфы' > "$work/fy.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/fy.txt"
  "$lock_group" 1                         # Russian
  xte 'key a'                             # ф
  sleep 0.3
  [ "$(cap_colour 144 304)" = "$YELLOW" ] || fail "ы is not marked on S"
  setxkbmap -layout ru,us
  "$lock_group" 0                         # Russian again, now the first group
  xte 'key s'                             # ы
  sleep 0.3
  [ "$(cap_colour 96 304)" = "$YELLOW" ] || fail "ф is not marked on A after the change"
  [ "$(cap_colour 144 304)" = "$HOME_BLUE" ] || fail "S stayed marked"
  setxkbmap -layout us,ru
}

# "." lies on another key in each layout. Marked in the US layout, then a key typed in the
# Russian one: the mark moves to the Russian key, and one key is marked at a time.
one_key_is_marked_across_a_layout_switch() {
  setxkbmap -layout us,ru
  printf '1.2.3.4.5.6' > "$work/dots.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/dots.txt"
  "$lock_group" 0                         # US
  xte 'key 1'
  sleep 0.3
  [ "$(cap_colour 504 352)" = "$YELLOW" ] || fail ". is not marked on the US key"
  "$lock_group" 1                         # Russian
  xte 'key q'                             # й: a wrong key
  sleep 0.3
  [ "$(cap_colour 504 352)" != "$YELLOW" ] || fail "the US mark stayed after a wrong key"
  [ "$(cap_colour 552 352)" = "$YELLOW" ] || fail ". is not marked on the Russian key"
  xte 'key slash'                         # . in Russian
  xte 'key 2'
  sleep 0.3
  [ "$(cap_colour 552 352)" = "$YELLOW" ] || fail "the next . is not marked"
  [ "$(cap_colour 504 352)" != "$YELLOW" ] || fail "two keys are marked"
  [ "$(cap_colour 96 208)" != "$YELLOW" ] || fail "the 2 key kept its mark"
}

# A typed character without a Windows-1251 form never stands for the "?" of a text.
a_foreign_character_is_a_wrong_key() {
  setxkbmap -layout us,ru
  printf 'a?b and more text to type' > "$work/q.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/q.txt"
  xdotool type --delay 80 "a"
  sleep 0.3
  [ "$(cap_colour 552 352)" = "$YELLOW" ] || fail "? is not marked"
  xdotool type --delay 80 "中"
  sleep 0.3
  [ "$(cap_colour 552 352)" = "$YELLOW" ] || fail "中 was taken for the ?"
  [ "$(cap_colour 312 352)" != "$YELLOW" ] || fail "the mark moved on to b"
}

# A key held while a message box opens sends its key-up to the box; when the window has the
# keyboard back, its cap rises.
a_cap_rises_after_a_message_box() {
  printf 'abcdef' > "$work/six.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  allow_no_errors "$win"
  open_file "$win" "$work/six.txt"
  xdotool type --delay 50 "a"
  local before
  before=$(focus_now)
  xdotool keydown x
  wait_focus_change "$before" || fail "no message box"
  xdotool keyup x
  sleep 0.3
  xdotool key Return
  wait_dialog_closed || fail "the message box did not close"
  sleep 0.5
  import -window root "$work/shot.png"
  [ "$(pixel $((CLIENT_X + 168 + 4)) $((CLIENT_Y + 352 + 4)) "$work/shot.png")" = "255,255,255" ] ||
    fail "the X cap stayed sunk"
}

# The key of "ф" typed in the US layout: a hint says to switch to Russian, the error counts
# (red dots for one error in twenty characters at 30 %), and the next right key takes the
# hint away. With Caps Lock on, the same key brings the same hint.
the_wrong_layout_gets_a_hint() {
  setxkbmap -layout us,ru
  printf 'фффффффффффффффффффф' > "$work/f20.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/f20.txt"
  "$lock_group" 0
  import -window root "$work/before.png"
  xte 'key a'
  sleep 0.4
  import -window root "$work/hint.png"
  # The hint's strip, just below the text area, over the aqua frame.
  local x=$((CLIENT_X + 24 + 340)) y=$((CLIENT_Y + 8 + 145 + 3))
  [ "$(pixel "$x" "$y" "$work/before.png")" = "0,255,255" ] || fail "no aqua under the hint's place"
  [ "$(pixel "$x" "$y" "$work/hint.png")" != "0,255,255" ] || fail "no hint below the text"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  local red=0 k
  for k in 0 1 2 3 4; do
    [ "$(pixel $((X + 508 + 120 + 5 * k + 2)) $((Y - 449 + HEIGHT - 20 + 5)) "$work/hint.png")" = "255,0,0" ] &&
      red=$((red + 1))
  done
  "$lock_group" 1
  xte 'key a'
  sleep 0.4
  import -window root "$work/after.png"
  [ "$(pixel "$x" "$y" "$work/after.png")" = "0,255,255" ] || fail "the hint stayed after a right key"
  [ "$red" -ge 1 ] || fail "the error was not counted ($red red dots)"

  # Caps Lock on as well: "A" for "ф" brings the same hint, not one about Caps Lock.
  local strip="713x15+$((CLIENT_X + 8))+$((CLIENT_Y + 153))"
  convert "$work/hint.png" -crop "$strip" +repage "$work/layout_hint.png"
  "$lock_group" 0
  xte 'key Caps_Lock' 'key a' 'key Caps_Lock'
  sleep 0.4
  import -window root -crop "$strip" +repage "$work/caps_hint.png"
  [ "$(compare -metric AE "$work/layout_hint.png" "$work/caps_hint.png" null: 2>&1 || true)" = 0 ] ||
    fail "Caps Lock with the US layout did not bring the layout hint"
}

run the_wrong_layout_gets_a_hint
run marks_follow_a_new_layout_list
run one_key_is_marked_across_a_layout_switch
run a_foreign_character_is_a_wrong_key
run a_cap_rises_after_a_message_box

finish_e2e
