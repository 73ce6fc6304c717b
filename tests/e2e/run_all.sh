#!/usr/bin/env bash
# End to end: the program's main flows in a real X window, driven with xdotool.
#   usage: run_all.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
setup_e2e "$@"

# The welcome text of a first start: dark text on aqua in the text area.
welcome_shown() {
  import -window root -crop 600x20+80+80 "$work/welcome.png"
  local colours
  colours=$(convert "$work/welcome.png" -format '%c' histogram:info:-)
  grep -q '#00FFFF' <<<"$colours" && grep -qE '#00[0-3][0-9A-F][0-3]' <<<"$colours"
}

first_start_and_exit() {
  rm -f "$ini"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  [ "$(ini_value ROOT first "$ini")" = 1 ] || fail "first=1 not written"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$X" = 50 ] && [ "$Y" = 50 ] || fail "window at $X,$Y, not 50,50"
  [ "$WIDTH" = 729 ] || fail "client width $WIDTH"
  eventually welcome_shown ||
    fail "no welcome text: $(convert "$work/welcome.png" -format '%c' histogram:info:-)"
  click_at "$win" "$EXIT_X" "$MENU_Y"
  wait_exit "$pid" || fail "Выход did not end the program"
  [ "$(ini_value ROOT Top "$ini")" = 50 ] || fail "Top not saved"
  [ "$(ini_value ROOT Left "$ini")" = 50 ] || fail "Left not saved"
}

second_start_restores_the_position() {
  printf '[ROOT]\nfirst=1\nTop=120\nLeft=200\n' > "$ini"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$X" = 200 ] && [ "$Y" = 120 ] || fail "window at $X,$Y, not 200,120"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit on SIGTERM"
  [ "$(ini_value ROOT Top "$ini")" = 120 ] || fail "Top not saved on SIGTERM"
}

a_text_file_is_typed_to_the_end() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  printf 'Hello, world!\r\nПривет, мир.\r\nBye\r\n' > "$work/mixed.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  open_file "$win" "$work/mixed.txt"
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool type --delay 30 "Hello, wxorld!"   # one wrong key on the way
  xdotool key Return
  xdotool type --delay 30 "Привет, мир."
  xdotool key Return
  xdotool type --delay 30 "Bye"
  xdotool key Return
  wait_speed_caption "$win" "caption after the run"
  kill -TERM "$pid"
  wait_exit "$pid" || true
}

the_next_key_is_marked_in_the_active_layout() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  printf 'Sa фы.' > "$work/marks.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/marks.txt"
  local yellow="255,255,0" home="170,170,255"
  step() {  # types $1, then expects cap ($2,$3) in colour $4
    xdotool type --delay 0 "$1"
    wait_cap "$2" "$3" "$4" || fail "after '$1' the cap at $2,$3 is $(cap_colour "$2" "$3"), not $4"
  }
  step "S" 96 304 "$yellow"     # English: "a" is on keya
  [ "$(cap_colour 240 304)" = "$home" ] || fail "keyf is not in the home colour"
  step "a" 152 400 "$yellow"    # the space bar
  wait_cap 96 304 "$home" || fail "keya did not return to the home colour"
  step " " 152 400 "$(cap_colour 0 400)"  # "ф" has no key in English: nothing is marked
  # The learner switches to Russian (xdotool would otherwise lock the Russian group for each
  # key and the US one again after it, and the mark follows every switch).
  "$lock_group" 1
  step "ф" 144 304 "$yellow"    # Russian: "ы" is on keys
  step "ы" 552 352 "$yellow"    # Russian "." is on the slash key
  # Marked with the Russian one, in the same keystroke.
  [ "$(cap_colour 504 352)" != "$yellow" ] || fail "the English full stop was marked"

  # Holding either Shift sinks both Shift caps.
  xdotool keydown Shift_L
  wait_cap_edge 0 352 "$SUNK" || fail "left Shift not sunk"
  wait_cap_edge 600 352 "$SUNK" || fail "right Shift not sunk"
  xdotool keyup Shift_L
  wait_cap_edge 600 352 "$RAISED" || fail "right Shift did not rise"
}

at_zero_percent_the_first_wrong_key_stops_a_file_run() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  printf 'abcdef\n' > "$work/zero.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  allow_no_errors "$win"
  open_file "$win" "$work/zero.txt"
  local before
  before=$(focus_now)
  xdotool type --delay 50 "ax"
  wait_focus_change "$before" || fail "no message box after the first wrong key"
  xdotool type --delay 5 "keys while the box is open"
  xdotool key Return
  wait_dialog_closed || fail "the message box did not close"
  wait_speed_caption "$win" "the run did not stop"
}

a_profile_is_registered_and_passes_lesson_one() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  local before
  before=$(focus_now)
  click_at "$win" "$SIGN_IN_X" "$MENU_Y"
  wait_focus_change "$before" "$win" || fail "the sign-in dialog did not open"
  xdotool type --delay 20 "Ivan"
  xdotool key Tab
  xdotool type --delay 20 "pw"
  xdotool key Tab space Return
  wait_dialog_closed || fail "the sign-in dialog did not close"
  local key
  key="Ivan.$(printf 'pw' | sha256sum | cut -d' ' -f1)"
  wait_caption "$win" "Ivan------->урок:1" || fail "caption: $(xdotool getwindowname "$win")"
  wait_setting ROOT intAllUser "$ini" 1 || fail "intAllUser not 1"
  wait_setting ROOT Default "$ini" "$key" || fail "Default not written"
  wait_setting "$key" Lesson "$ini" 1 || fail "Lesson=1 not written"

  xdotool type --delay 12 "$("$lesson_text" 1)"
  wait_box_named "Хорошо" || fail "no congratulation"
  xdotool key Return
  wait_dialog_closed || fail "the congratulation did not close"
  wait_caption "$win" "Ivan------->урок:2" ||
    fail "caption after the lesson: $(xdotool getwindowname "$win")"
  wait_setting "$key" Lesson "$ini" 2 || fail "Lesson=2 not written"
  # Written as a Russian desktop writes a number: a comma, one decimal at most.
  [[ $(ini_value "$key" SpeedLesson1 "$ini") =~ ^[1-9][0-9]*(,[0-9])?$ ]] ||
    fail "SpeedLesson1: $(ini_value "$key" SpeedLesson1 "$ini")"
  [ "$(ini_value "$key" ErrorLesson1 "$ini")" = 0 ] || fail "ErrorLesson1 not 0"
  click_at "$win" "$EXIT_X" "$MENU_Y"
  wait_exit "$pid" || fail "no exit"

  # The box was checked: the next start puts lesson 2 up at once.
  start_app
  wait_window "Ivan------->урок:2" >/dev/null || fail "lesson 2 not up at the next start"
  kill -TERM "$pid"
  wait_exit "$pid" || true
}

a_keystroke_storm_loses_no_key() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  # 3000 characters in lines of 60, typed at a millisecond a key with a wrong key every 50.
  local line="the quick brown fox jumps over the lazy dog, twice: 0123456789"
  : > "$work/storm.txt"
  local i
  for i in $(seq 1 49); do printf '%s\n' "${line:0:60}" >> "$work/storm.txt"; done
  printf '%s' "${line:0:60}" >> "$work/storm.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  open_file "$win" "$work/storm.txt"
  local typed=""
  while IFS= read -r row || [ -n "$row" ]; do
    typed+="${row:0:30}#${row:30}"$'\n'
  done < "$work/storm.txt"
  typed=${typed%$'\n'}
  xdotool type --delay 1 "$typed"
  wait_speed_caption "$win" "the storm did not reach the end"
  kill -0 "$pid" || fail "the program died"
}

a_held_key_repeats_and_rises_once_released() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  printf 'aaaaaaaaaaaaaaaaaaaa' > "$work/hold.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/hold.txt"
  xdotool keydown a
  wait_cap_edge 96 304 "$SUNK" || fail "the held key is not sunk"
  sleep 2  # held: the repeats type the text
  xdotool keyup a
  wait_cap_edge 96 304 "$RAISED" || fail "the released key did not rise"
  # Twenty "a" were typed by the repeats: the run ended (and more began).
  wait_speed_caption "$win" "the repeats did not type the text"
}

# The message boxes up (the main window has a profile's caption).
messages_up() { windows_named '^TAPPALUNDO 1.0$'; }
two_messages_up() { [ "$(messages_up)" -ge 2 ]; }

the_pacer_catches_up_while_the_error_message_is_open() {
  # A profile at lesson 2, at 200 characters a minute and no errors allowed.
  local key="Ivan."
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nLesson=2\nSpeedSetings=150\nErrorSetings=0\n' \
    "$key" "$key" > "$ini"
  us_ru_keyboard
  start_app
  local win
  win=$(wait_window "Ivan------->урок:2") || fail "no window"
  local text
  text=$("$lesson_text" 2)
  local before
  before=$(focus_now)
  local i
  for i in 0 1 2 3 4 5; do  # the pacer starts at the sixth key, more than 5 s after the first
    [ "$i" = 0 ] || sleep 1.1
    xdotool type "${text:i:1}"
  done
  xdotool type "#"                          # the limit: the message opens
  wait_focus_change "$before" || fail "no error message"
  # Meanwhile the pacer catches up: its message comes up beside the error message.
  eventually two_messages_up ||
    fail "the pacer did not catch up behind the error message ($(messages_up) box)"
  # Return closes the message with the keyboard, then the one left.
  for _ in 1 2 3; do
    [ "$(messages_up)" -gt 0 ] || break
    wait_focus_change "$win" 0 || fail "no message has the keyboard"
    xdotool key Return
    wait_dialog_closed || fail "a message did not close"
  done
  eventually equals 0 messages_up || fail "the messages did not close"
  kill -0 "$pid" || fail "the program died"
  wait_caption "$win" "Ivan------->урок:2" || fail "caption: $(xdotool getwindowname "$win")"
  # The lesson is whole again: it can be typed from its first character.
  xdotool type --delay 20 "${text:0:3}"
  client_origin "$win"
  keys_handled || fail "the keys typed were not handled"
  kill -0 "$pid" || fail "the program died"
}

# A few hundred keys typed fast on a 100,000-character paragraph: the speed shown at the stop
# is the speed typed, not a fraction of it, as it would be if keys were handled late.
the_speed_shown_on_a_long_paragraph_is_true() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  awk 'BEGIN { srand(7); split("the quick brown fox jumps over a lazy dog near river bank", w, " ");
       while (n < 100000) { s = w[int(rand() * 11) + 1] " "; printf "%s", s; n += length(s) } }' \
    > "$work/long.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  open_file "$win" "$work/long.txt"
  # The paragraph as it is shown before the first key, which changes it.
  eventually text_area_settled "$win" "$work/long.png" || fail "the paragraph is not shown"
  local typed t0 t1 t2 t3 caption shown
  typed=$(head -c 300 "$work/long.txt")
  # The run starts as its first key is handled: after t0, and before t1, when the character is
  # seen typed. It ends as the stop is handled: after t2, and before t3, when the speed is shown.
  t0=$(date +%s%N)
  xdotool type "${typed:0:1}"
  eventually not text_area_shows "$win" "$work/long.png" || fail "the first key was not taken"
  t1=$(date +%s%N)
  xdotool type --delay 3 "${typed:1}"
  t2=$(date +%s%N)
  click_at "$win" "$STOP_X" "$MENU_Y"
  wait_speed_caption "$win" "no speed after the stop"
  t3=$(date +%s%N)
  caption=$(xdotool getwindowname "$win")
  [[ $caption =~ ^"Вы набирали текст со скоростью: "[1-9][0-9]*(,[0-9])?" симв/мин."$ ]] ||
    fail "not a Russian desktop's number: $caption"
  shown=$(grep -o '[0-9][0-9]*\([.,][0-9]*\)\?' <<<"$caption" | sed -n 1p | tr , .)
  awk -v s="$shown" -v a="$t0" -v b="$t1" -v c="$t2" -v d="$t3" 'BEGIN {
    low = 300 * 60000 / ((d - a) / 1e6); high = 300 * 60000 / ((c - b) / 1e6);
    exit !(s + 0 >= 0.9 * low && s + 0 <= 1.1 * high) }' ||
    fail "speed shown $shown, typed at $(( 300 * 60000000000 / (t3 - t0) )) to $(( 300 * 60000000000 / (t2 - t1) ))"
}

run first_start_and_exit
run second_start_restores_the_position
run a_text_file_is_typed_to_the_end
run the_next_key_is_marked_in_the_active_layout
run at_zero_percent_the_first_wrong_key_stops_a_file_run
run a_profile_is_registered_and_passes_lesson_one
run the_pacer_catches_up_while_the_error_message_is_open
run a_keystroke_storm_loses_no_key
run a_held_key_repeats_and_rises_once_released
run the_speed_shown_on_a_long_paragraph_is_true

finish_e2e
