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
AQUA="0,255,255"

# The layout list changes while the program runs (us,ru becomes ru,us): the next-key marks
# follow the new list from the next keystroke.
marks_follow_a_new_layout_list() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  printf 'фыфыфы' > "$work/fy.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/fy.txt"
  "$lock_group" 1                         # Russian
  xte 'key a'                             # ф
  wait_cap 144 304 "$YELLOW" || fail "ы is not marked on S"
  setxkbmap -layout ru,us
  "$lock_group" 0                         # Russian again, now the first group
  xte 'key s'                             # ы
  wait_cap 96 304 "$YELLOW" || fail "ф is not marked on A after the change"
  wait_cap 144 304 "$HOME_BLUE" || fail "S stayed marked"
}

# "." lies on another key in each layout. Marked in the US layout, then a key typed in the
# Russian one: the mark moves to the Russian key, and one key is marked at a time.
one_key_is_marked_across_a_layout_switch() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  printf '1.2.3.4.5.6' > "$work/dots.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/dots.txt"
  "$lock_group" 0                         # US
  xte 'key 1'
  wait_cap 504 352 "$YELLOW" || fail ". is not marked on the US key"
  "$lock_group" 1                         # Russian
  xte 'key q'                             # й: a wrong key
  wait_cap 552 352 "$YELLOW" || fail ". is not marked on the Russian key"
  eventually differs "$YELLOW" cap_colour 504 352 || fail "the US mark stayed after a wrong key"
  xte 'key slash'                         # . in Russian
  xte 'key 2'
  keys_handled || fail "the keys typed were not handled"
  [ "$(cap_colour 552 352)" = "$YELLOW" ] || fail "the next . is not marked"
  [ "$(cap_colour 504 352)" != "$YELLOW" ] || fail "two keys are marked"
  [ "$(cap_colour 96 208)" != "$YELLOW" ] || fail "the 2 key kept its mark"
}

# The layout switches with no key typed: the mark moves at once to the comma's key in the new
# layout, Shift with it, and back at the next switch.
the_mark_follows_a_switch_before_any_key() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  printf '1,2,3' > "$work/commas.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/commas.txt"
  xte 'key 1'
  wait_cap 456 352 "$YELLOW" || fail ", is not marked on the US key"
  "$lock_group" 1                         # Russian
  wait_cap 552 352 "$YELLOW" || fail ", is not marked on the Russian key after the switch"
  wait_cap 0 352 "$YELLOW" || fail "the Shift of the Russian , is not marked"
  [ "$(cap_colour 456 352)" != "$YELLOW" ] || fail "the US , stayed marked"
  "$lock_group" 0                         # US again
  wait_cap 456 352 "$YELLOW" || fail ", is not marked on the US key after the switch back"
  eventually differs "$YELLOW" cap_colour 552 352 || fail "the Russian , stayed marked"
  xte 'key comma' 'key 2'
  wait_cap 456 352 "$YELLOW" || fail "the next , is not marked"
}

# A typed character without a Windows-1251 form never stands for the "?" of a text.
a_foreign_character_is_a_wrong_key() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  printf 'a?b and more text to type' > "$work/q.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/q.txt"
  xdotool type --delay 80 "a"
  wait_cap 552 352 "$YELLOW" || fail "? is not marked"
  xdotool type --delay 80 "中"
  keys_handled || fail "the keys typed were not handled"
  [ "$(cap_colour 552 352)" = "$YELLOW" ] || fail "中 was taken for the ?"
  [ "$(cap_colour 312 352)" != "$YELLOW" ] || fail "the mark moved on to b"
}

# A key held while a message box opens sends its key-up to the box; when the window has the
# keyboard back, its cap rises.
a_cap_rises_after_a_message_box() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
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
  xdotool key Return
  wait_dialog_closed || fail "the message box did not close"
  wait_cap_edge 168 352 "$RAISED" || fail "the X cap stayed sunk"
}

# Whether one of the first five error dots, from $1,$2 on the screen 5 pixels apart, is red.
red_dots_shown() {
  local k
  for k in 0 1 2 3 4; do
    [ "$(screen_pixel $(($1 + 5 * k + 2)) "$2")" = "255,0,0" ] && return 0
  done
  return 1
}

# Whether the screen's rectangle $1 ("WxH+X+Y") is the picture in file $2.
strip_shows() {
  import -window root -crop "$1" +repage "$work/strip.png"
  [ "$(compare -metric AE "$2" "$work/strip.png" null: 2>&1 || true)" = 0 ]
}

# The key of "ф" typed in the US layout: a hint says to switch to Russian, the error counts
# (red dots for one error in twenty characters at 30 %), and the next right key takes the
# hint away. With Caps Lock on, the same key brings the same hint.
the_wrong_layout_gets_a_hint() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  printf 'фффффффффффффффффффф' > "$work/f20.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/f20.txt"
  "$lock_group" 0
  # The hint's strip, just below the text area, over the aqua frame.
  local x=$((CLIENT_X + 24 + 340)) y=$((CLIENT_Y + 8 + 145 + 3))
  [ "$(screen_pixel "$x" "$y")" = "$AQUA" ] || fail "no aqua under the hint's place"
  xte 'key a'
  eventually differs "$AQUA" screen_pixel "$x" "$y" || fail "no hint below the text"
  import -window root "$work/hint.png"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  eventually red_dots_shown $((X + 508 + 120)) $((Y - 449 + HEIGHT - 20 + 5)) ||
    fail "the error was not counted (no red dot)"
  "$lock_group" 1
  xte 'key a'
  wait_screen_pixel "$x" "$y" "$AQUA" || fail "the hint stayed after a right key"

  # Caps Lock on as well: "A" for "ф" brings the same hint, not one about Caps Lock.
  local strip="713x15+$((CLIENT_X + 8))+$((CLIENT_Y + 153))"
  convert "$work/hint.png" -crop "$strip" +repage "$work/layout_hint.png"
  "$lock_group" 0
  xte 'key Caps_Lock' 'key a' 'key Caps_Lock'
  eventually strip_shows "$strip" "$work/layout_hint.png" ||
    fail "Caps Lock with the US layout did not bring the layout hint"
}

# Under us,ua a Ukrainian file is typed to its end in the Ukrainian group with real key codes:
# і, ї, є and ґ each marked on its own key as it comes due.
a_ukrainian_file_is_typed_with_its_keys_marked() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  setxkbmap -layout us,ua
  printf '\xd2\x91\xd1\x96\xd1\x97\xd1\x94\xd2\x91' > "$work/uk.txt"   # ґіїєґ
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/uk.txt"
  "$lock_group" 1                         # Ukrainian
  xte 'key backslash'                     # ґ
  wait_cap 144 304 "$YELLOW" || fail "і is not marked on S"
  xte 'key s'                             # і
  wait_cap 600 256 "$YELLOW" || fail "ї is not marked on ]"
  wait_cap 144 304 "$HOME_BLUE" || fail "S stayed marked"
  xte 'key bracketright'                  # ї
  wait_cap 576 304 "$YELLOW" || fail "є is not marked on '"
  xte 'key apostrophe'                    # є
  wait_cap 624 304 "$YELLOW" || fail "ґ is not marked on \\"
  xte 'key backslash'                     # ґ
  wait_speed_caption "$win" "the Ukrainian text was not typed to its end"
}

# Under us(dvorak),us the "s" of a file is marked where Dvorak puts it (the ; key), and moves
# to the S key at once when the group switches to QWERTY, before any key.
dvorak_marks_its_own_keys_and_a_switch_moves_the_mark() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  setxkbmap -layout us,us -variant dvorak,
  "$lock_group" 1                         # QWERTY, for the file's name
  printf 'oss' > "$work/dvorak.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/dvorak.txt"
  "$lock_group" 0                         # Dvorak
  # xte presses the key the first group gives a keysym: o is the S key, s the ; key.
  xte 'key o'                             # the S key: o in Dvorak
  wait_cap 528 304 "$YELLOW" || fail "s is not marked on the Dvorak key (;)"
  "$lock_group" 1                         # QWERTY
  wait_cap 144 304 "$YELLOW" || fail "s is not marked on S after the switch"
  eventually differs "$YELLOW" cap_colour 528 304 || fail "the Dvorak s stayed marked"
  "$lock_group" 0                         # Dvorak again
  wait_cap 528 304 "$YELLOW" || fail "s is not marked on ; after the switch back"
  xte 'key s'                             # the ; key: s in Dvorak
  keys_handled || fail "the keys typed were not handled"
  [ "$(cap_colour 528 304)" = "$YELLOW" ] || fail "the next s is not marked"
}

# A layout without a file (us,de): no key is marked, and the hint strip says so.
a_layout_without_a_picture_marks_nothing() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  setxkbmap -layout us,de
  "$lock_group" 0
  printf 'abc' > "$work/de.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/de.txt"
  xte 'key a'
  wait_cap 312 352 "$YELLOW" || fail "b is not marked in the US group"
  local x=$((CLIENT_X + 24 + 340)) y=$((CLIENT_Y + 8 + 145 + 3))
  "$lock_group" 1                         # German: no file
  eventually differs "$YELLOW" cap_colour 312 352 || fail "b stayed marked in a group not pictured"
  eventually differs "$AQUA" screen_pixel "$x" "$y" || fail "no hint that the layout is not pictured"
  "$lock_group" 0
  wait_cap 312 352 "$YELLOW" || fail "b is not marked again back in the US group"
}

# A mixed text, Russian with English words, is typed to its end with real key codes, the group
# locked to Russian or to US at each change of language, as a learner switches; the history
# keeps each switch of the run.
a_mixed_text_is_typed_switching_the_layout_at_each_change() {
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=Vera.\n[Vera.]\nLesson=1\n' > "$ini"
  us_ru_keyboard
  local text="откройте файл README.md версия Qt 6.4 нажмите Enter"
  printf '%s' "$text" > "$work/mixed.txt"
  start_app
  local win
  win=$(wait_window "Vera------->урок:1") || fail "no window"
  open_file "$win" "$work/mixed.txt"
  local i c key language=none now keys=() parts=() changes=0
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case "$c" in
      [a-z]) now=us; key="key $c" ;;
      [A-Z]) now=us; key="keydown Shift_L key ${c,,} keyup Shift_L" ;;
      [0-9]) now=$language; key="key $c" ;;
      " ") now=$language; key="key space" ;;
      .) now=$language; [ "$language" = ru ] && key="key slash" || key="key period" ;;
      *) now=ru; [ -n "${RU_KEY[$c]:-}" ] || fail "no key for '$c'"; key="key ${RU_KEY[$c]}" ;;
    esac
    if [ "$now" != "$language" ]; then
      # The keys so far go in the group they were meant for; then the learner switches.
      [ ${#keys[@]} = 0 ] || xte "${keys[@]}"
      keys=()
      [ "$language" = none ] || changes=$((changes + 1))
      language=$now
      [ "$language" = ru ] && "$lock_group" 1 || "$lock_group" 0
    fi
    read -ra parts <<< "$key"
    while [ ${#parts[@]} -gt 0 ]; do
      keys+=("${parts[0]} ${parts[1]}")
      parts=("${parts[@]:2}")
    done
    keys+=("usleep 3000")
  done
  xte "${keys[@]}"
  wait_speed_caption "$win" "the mixed text was not typed to its end"
  [ "$changes" = 5 ] || fail "the script saw $changes changes of language"
  local history="$work/.tappalundo-history/tappalundo.sqlite"
  eventually equals "finished|0" sqlite3 "$history" "SELECT outcome, errors FROM runs" ||
    fail "not typed to its end without a wrong key: $(sqlite3 "$history" "SELECT * FROM runs")"
  equals "$changes" sqlite3 "$history" "SELECT sum(hits) FROM run_switches" ||
    fail "the history does not keep the $changes switches"
}

run the_wrong_layout_gets_a_hint
run a_mixed_text_is_typed_switching_the_layout_at_each_change
run marks_follow_a_new_layout_list
run one_key_is_marked_across_a_layout_switch
run the_mark_follows_a_switch_before_any_key
run a_foreign_character_is_a_wrong_key
run a_cap_rises_after_a_message_box
run a_ukrainian_file_is_typed_with_its_keys_marked
run dvorak_marks_its_own_keys_and_a_switch_moves_the_mark
run a_layout_without_a_picture_marks_nothing

finish_e2e
