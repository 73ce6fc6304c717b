#!/usr/bin/env bash
# End to end: the program worked from the keyboard alone.
#   usage: access.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL PATH_TO_LOCK_GROUP_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export E2E_SCREEN=${E2E_SCREEN:-1280x1024}  # room for the window at 150 %
source "$here/lib.sh"
setup_e2e "$@"

# Ctrl with the physical key that types $1 in the US layout, whatever the locked group.
ctrl_key() { xte 'keydown Control_L' "key $1" 'keyup Control_L'; }

# Waits for the modal window key $2 opens over window $1, closes it with key $3 and waits until
# the window has the keyboard back.
opens_and_closes() {
  local before
  before=$(focus_now)
  eval "$2"
  wait_focus_change "$before" || fail "$2 opened nothing"
  xdotool key "$3"
  wait_dialog_closed || fail "$2: what it opened did not close on $3"
  wait_focus_on "$1" || fail "$2: the window did not take the keyboard back"
}

# Whether window $1 is $2 wide and stands at x $3 (X, Y, WIDTH and HEIGHT are left set).
window_is() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  [ "$WIDTH" = "$2" ] && [ "$X" = "$3" ]
}

# Each command's key opens what it names: Ctrl+O the file dialog (here in the Russian group,
# on the key that types Щ there), Ctrl+S stops the run, F1 the about box, Ctrl+U the sign-in
# dialog, F10 then Enter the menu's first item ("Печать из файла"), Ctrl+Q ends the program.
each_shortcut_opens_what_it_names() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  printf 'abcdef' > "$work/six.txt"
  start_app
  local win before
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  # X gives the focus to the window under the pointer.
  move_pointer_into "$win" 360 300 || fail "the pointer is not over the window"
  "$lock_group" 1 || fail "no group lock"
  before=$(focus_now)
  ctrl_key o
  wait_focus_change "$before" "$win" || fail "Ctrl+O opened no file dialog"
  "$lock_group" 0 || fail "no group lock"
  xdotool type --delay 5 "$work/six.txt"
  confirm_file_dialog "$win"
  xte 'key a' 'key b'
  ctrl_key s
  wait_speed_caption "$win" "Ctrl+S did not stop the run"

  opens_and_closes "$win" "xdotool key F1" Return
  opens_and_closes "$win" "xdotool key F10 Return" Escape
  # The sign-in dialog is left by signing in.
  before=$(focus_now)
  ctrl_key u
  wait_focus_change "$before" || fail "Ctrl+U opened no sign-in dialog"
  xdotool type --delay 20 Anna
  xdotool key Return
  wait_window "Anna------->урок:1" >/dev/null || fail "Ctrl+U: no one signed in"

  ctrl_key q
  wait_exit "$pid" || fail "Ctrl+Q did not end the program"
}

# A command's key starts no run: Ctrl+U opens the sign-in dialog while a lesson is up, though
# its Ctrl went down first.
ctrl_u_signs_in_while_a_lesson_is_shown() {
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=Vera.\n[Vera.]\nLesson=1\n' > "$ini"
  start_app
  local win before
  win=$(wait_window "Vera------->урок:1") || fail "no window"
  move_pointer_into "$win" 360 300 || fail "the pointer is not over the window"
  before=$(focus_now)
  ctrl_key u
  wait_focus_change "$before" || fail "Ctrl+U opened no sign-in dialog"
  xdotool type --delay 20 Anna
  xdotool key Return
  wait_box_named "Сообщение" || fail "no question about the new profile"
  xdotool key Return
  wait_window "Anna------->урок:1" >/dev/null || fail "Ctrl+U: no one signed in"
}

# A zoom step starts no run clock: the lesson typed seconds after it is judged by the time it
# was typed in, which lies within the time from its first key to the judgement seen here.
a_zoom_step_leaves_the_run_clock_alone() {
  no_history
  us_ru_keyboard
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=Vera.\n[Vera.]\nLesson=1\nSpeedSetings=1\nErrorSetings=30\n' > "$ini"
  start_app
  local win text t0 t1 speed
  win=$(wait_window "Vera------->урок:1") || fail "no window"
  move_pointer_into "$win" 360 300 || fail "the pointer is not over the window"
  ctrl_key equal
  eventually differs 729 window_width "$win" || fail "Ctrl+= did not zoom"
  sleep 3  # the learner looks at the larger window before typing
  text=$("$lesson_text" 1)
  t0=$(date +%s%N)
  xdotool type --delay 12 "$text"
  wait_box_named "Хорошо" || fail "the lesson was not passed"
  t1=$(date +%s%N)
  xdotool key Return
  wait_dialog_closed || fail "the congratulation did not close"
  speed=$(ini_value Vera. SpeedLesson1 "$ini" | tr , .)
  awk -v n="${#text}" -v s="$speed" -v ms=$(((t1 - t0) / 1000000)) \
    'BEGIN { exit !(s > 0 && n * 60000 / s <= ms + 1) }' ||
    fail "judged at $speed cpm: ${#text} characters in more than the $(((t1 - t0) / 1000000)) ms they took"
}

window_width() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$WIDTH"
}

# Ctrl+= twice makes the window 150 %: its client area, the pictured keys with it, and the
# zoom is there again after a restart; Ctrl+0 goes back to 100 %.
zoom_scales_the_window_and_lasts() {
  printf '[ROOT]\nfirst=1\nTop=10\nLeft=400\n' > "$ini"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  move_pointer_into "$win" 300 300 || fail "the pointer is not over the window"
  xdotool key ctrl+equal ctrl+equal
  # 150 % wide, grown past the screen's right edge, it is brought back to it.
  eventually window_is "$win" 1094 186 || fail "at 150 % the window is $WIDTH wide at x $X"
  # The A key's face (home-row blue) at 1.5 times its place at 100 %.
  local top=$((Y + HEIGHT - 674))
  wait_screen_pixel $((X + 144 + 30)) $((top + 456 + 30)) "170,170,255" ||
    fail "the A key is not at 150 % of its place"
  import -window root "$work/zoom150.png"
  [ -n "${TAPPALUNDO_SCREENSHOTS:-}" ] && cp "$work/zoom150.png" "$TAPPALUNDO_SCREENSHOTS/"
  ctrl_key q
  wait_exit "$pid" || fail "no exit"
  [ "$(ini_value ROOT Zoom "$ini")" = 150 ] || fail "Zoom=$(ini_value ROOT Zoom "$ini")"
  start_app
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window after the restart"
  eventually window_is "$win" 1094 186 || fail "after a restart the window is $WIDTH wide at x $X"
  move_pointer_into "$win" 300 300 || fail "the pointer is not over the window"
  xdotool key ctrl+0
  eventually equals 729 window_width "$win" ||
    fail "Ctrl+0 left the window $(window_width "$win") wide"
}

# Through AT-SPI, as a screen reader reads it: the text, the caret after three typed
# characters, the name of a key cap, and the announcement of a wrong key.
a_screen_reader_follows_the_run() {
  start_atspi
  printf '[ROOT]\nfirst=1\n' > "$ini"
  printf 'abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz' > "$work/abc.txt"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  open_file "$win" "$work/abc.txt"
  "$lock_group" 0 || fail "no group lock"
  xdotool mousemove --window "$win" 300 300
  /usr/bin/python3 "$here/atspi_probe.py" "$work/atspi.log" || { cat "$work/atspi.log"; fail "AT-SPI"; }
  [ -n "${TAPPALUNDO_SCREENSHOTS:-}" ] && cp "$work/atspi.log" "$TAPPALUNDO_SCREENSHOTS/"
  return 0
}

# A profile types a text file to its end; in the statistics window (F2) Tab reaches the box
# "Таблица", Space shows the table of runs in the charts' place, Tab enters it, and AT-SPI reads
# the run in its first row.
a_screen_reader_reads_the_charts_as_a_table() {
  start_atspi
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=Vera.\n[Vera.]\nLesson=1\n' > "$ini"
  printf 'abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz' > "$work/abc.txt"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
  local win stats
  win=$(wait_window "Vera------->урок:1") || fail "no window"
  open_file "$win" "$work/abc.txt"
  "$lock_group" 0 || fail "no group lock"
  xdotool mousemove --window "$win" 300 300
  sleep 0.3
  xdotool type --delay 12 'abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz'
  wait_speed_caption "$win" "the text was not typed to its end"
  xdotool key F2
  stats=$(wait_window "^Статистика$") || fail "F2 opened no statistics"
  eval "$(xdotool getwindowgeometry --shell "$stats")"
  xdotool mousemove $((X + 20)) $((Y + 20))
  sleep 0.5
  /usr/bin/python3 "$here/atspi_probe.py" "$work/atspi-table.log" table ||
    { cat "$work/atspi-table.log"; fail "AT-SPI"; }
  [ -n "${TAPPALUNDO_SCREENSHOTS:-}" ] && cp "$work/atspi-table.log" "$TAPPALUNDO_SCREENSHOTS/"
  return 0
}

# Ctrl+Up and Ctrl+Down move the required speed, Ctrl+Right and Ctrl+Left the allowed errors,
# and a screen reader finds both bars by name and reads what they are set to. The keys start no
# run: the next key typed is the run's first, so the text typed at once ends it with its speed.
the_setting_bars_move_from_the_keyboard() {
  start_atspi
  printf '[ROOT]\nfirst=1\n' > "$ini"
  printf 'abcdef' > "$work/six.txt"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  open_file "$win" "$work/six.txt"
  "$lock_group" 0 || fail "no group lock"
  xdotool mousemove --window "$win" 300 300
  /usr/bin/python3 "$here/atspi_probe.py" "$work/atspi-bars.log" bars ||
    { cat "$work/atspi-bars.log"; fail "AT-SPI"; }
  xte 'key a' 'key b' 'key c' 'key d' 'key e' 'key f'
  wait_speed_caption "$win" "after the bars' keys the text did not run to its end"
}

run each_shortcut_opens_what_it_names
run zoom_scales_the_window_and_lasts
run ctrl_u_signs_in_while_a_lesson_is_shown
run a_zoom_step_leaves_the_run_clock_alone
run a_screen_reader_follows_the_run
run a_screen_reader_reads_the_charts_as_a_table
run the_setting_bars_move_from_the_keyboard
finish_e2e
