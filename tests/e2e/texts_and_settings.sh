#!/usr/bin/env bash
# End to end: texts put up after a run (never left bold), the open dialog's folder, a book's
# typography typed with its stand-ins, profiles named in Cyrillic, and a program folder that
# cannot be written.
#   usage: texts_and_settings.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL PATH_TO_LOCK_GROUP_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
setup_e2e "$@"

# Screenshot of the text area of window $1 into file $2.
text_area_shot() {
  client_origin "$1"
  import -window root -crop "681x145+$((CLIENT_X + 24))+$((CLIENT_Y + 8))" +repage "$2"
}

# Whether two screenshots are the same picture.
same_picture() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]
}

# A lesson put back after the error limit shows every character plain, as a freshly loaded
# text does.
a_lesson_put_back_is_plain() {
  local key="Olga."
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nLesson=1\nSpeedSetings=1\nErrorSetings=0\n' \
    "$key" "$key" > "$ini"
  start_app
  local win before
  win=$(wait_window "Olga------->урок:1") || fail "no window"
  sleep 0.5
  text_area_shot "$win" "$work/fresh.png"
  before=$(focus_now)
  xdotool type --delay 50 "q"               # no errors allowed: "Ошибок больше 0%"
  wait_focus_change "$before" || fail "no error message"
  xdotool key Return
  wait_dialog_closed || fail "the message did not close"
  sleep 0.5
  text_area_shot "$win" "$work/again.png"
  same_picture "$work/fresh.png" "$work/again.png" || fail "the lesson put back is not plain"
}

# A file opened again after a run began on a wrong key (the current style on the first
# character of a paragraph) shows every character plain.
a_file_opened_again_is_plain() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  printf 'first line of a file\nsecond line\n' > "$work/plain.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  open_file "$win" "$work/plain.txt"
  sleep 0.3
  text_area_shot "$win" "$work/file1.png"
  xdotool type --delay 50 "x"
  open_file "$win" "$work/plain.txt"
  sleep 0.3
  text_area_shot "$win" "$work/file2.png"
  same_picture "$work/file1.png" "$work/file2.png" || fail "the file opened again is not plain"
}

# The open dialog starts in the folder of the last file opened, also after a restart, and a
# name typed without ".txt" finds the text file of that name.
the_open_dialog_remembers_its_folder() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  mkdir -p "$work/texts"
  printf 'one' > "$work/texts/one.txt"
  printf 'two words' > "$work/texts/two.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  open_file "$win" "$work/texts/one.txt"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
  start_app
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window after the restart"
  open_file "$win" "two"
  xdotool type --delay 30 "two words"
  wait_speed_caption "$win" "two.txt was not opened from the last folder"
}

# A book's typography is put up as its stand-ins and typed with them; a sign no key types is
# stepped over, here at the end of the text.
typography_is_typed_with_its_stand_ins() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  printf '\xc2\xabok\xc2\xbb \xe2\x80\x94 no\xe2\x80\xa6 \xc2\xa9' > "$work/book.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  open_file "$win" "$work/book.txt"
  xdotool type --delay 30 '"ok" - no... '
  wait_speed_caption "$win" "the text was not typed to its end"
  # The error limit stops a run with its speed too: that of nothing typed right.
  case "$(xdotool getwindowname "$win")" in *" 0 симв/мин.") fail "nothing typed right" ;; esac
}

# Signs in through the dialog of window $1 with the Russian name $2 and no password; the name is
# typed on the physical keys of the Russian layout.
sign_in_as_russian() {
  local before
  before=$(focus_now)
  click_at "$1" "$SIGN_IN_X" "$MENU_Y"
  wait_focus_change "$before" "$1" || fail "the sign-in dialog did not open"
  sleep 0.2
  type_russian "$2"
  "$lock_group" 0
  xte 'key Return'
}

# Waits up to 10 s for window $1 to have the caption $2; fails with $3.
wait_caption() {
  local i
  for i in $(seq 1 100); do
    [ "$(xdotool getwindowname "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$3: $(xdotool getwindowname "$1")"
}

# A profile named in Cyrillic: the settings file names it in Windows-1251, the caption shows the
# name, and signing in by a Cyrillic name finds that profile or makes a new one in those bytes.
a_cyrillic_name_is_kept_in_windows_1251() {
  local anna=$'\xe0\xed\xed\xe0.' yozhik=$'\xb8\xe6\xe8\xea.'  # "анна.", "ёжик."
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nLesson=3\n' "$anna" "$anna" > "$ini"
  start_app
  local win
  win=$(wait_window "^анна------->урок:3$") ||
    fail "the profile named in Windows-1251 did not load: $(xdotool search --onlyvisible \
      --classname '^tappalundo$' getwindowname 2>/dev/null)"

  sign_in_as_russian "$win" "ёжик"
  local dialog=$DIALOG
  wait_focus_change "$dialog" "$win" || fail "no word of a new profile"
  xte 'key Return'  # "Создается новый пользователь."
  wait_dialog_closed || fail "the message did not close"
  wait_caption "$win" "ёжик------->урок:1" "not signed in as the new profile"
  LC_ALL=C grep -qxF "[$yozhik]" "$ini" || fail "the new profile is not named in Windows-1251"
  LC_ALL=C grep -qF "ёжик" "$ini" && fail "a name was written in UTF-8"

  sign_in_as_russian "$win" "анна"
  wait_caption "$win" "анна------->урок:3" "the profile named in Windows-1251 was not found"
  [ "$(ini_value ROOT intAllUser "$ini")" = 2 ] || fail "a profile was made twice"
  LC_ALL=C grep -qxF "Default=$anna" "$ini" || fail "the default profile changed its bytes"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
}

# A program folder that cannot be written, holding a settings file: the settings move to the
# user's config folder, which the user is told once, and nothing is lost.
a_read_only_program_folder_keeps_its_settings_elsewhere() {
  local app="$work/ro" home="$work/home"
  chmod 755 "$work"  # the user the program runs as must reach its folder
  mkdir -p "$app" "$home"
  cp "$work/tappalundo" "$app/"
  printf '[ROOT]\nfirst=1\nTop=130\nLeft=140\nintAllUser=1\n[Anna.]\nLesson=7\n' > "$app/tappalundo.ini"
  chmod 555 "$app"
  chown 65534:65534 "$home"
  local config="$home/.config/tappalundo/tappalundo.ini" round win windows
  for round in first second; do
    setpriv --reuid=65534 --regid=65534 --clear-groups \
      env HOME="$home" XDG_CONFIG_HOME= "$app/tappalundo" 2>>"$work/stderr.log" &
    pid=$!
    kill_at_exit "$pid"
    win=$(wait_window "TAPPALUNDO 1.0") || fail "$round start: no window"
    sleep 1.5
    # The main window and the message share the title: a message makes two such windows.
    windows=$(xdotool search --onlyvisible --name '^TAPPALUNDO 1.0$' | wc -l)
    if [ "$round" = first ]; then
      [ "$windows" = 2 ] || fail "no word of where the settings went"
      xdotool key Return
      sleep 0.5
      win=$(xdotool search --onlyvisible --name '^TAPPALUNDO 1.0$' | head -n 1)
    else
      [ "$windows" = 1 ] || fail "the second start spoke again"
    fi
    [ "$(ini_value Anna. Lesson "$config")" = 7 ] || fail "$round start: the profile was lost"
    click_at "$win" "$EXIT_X" "$MENU_Y"
    wait_exit "$pid" || fail "no exit"
    [ "$(ini_value ROOT Top "$config")" = 130 ] || fail "$round start: the position was not kept"
  done
  chmod 755 "$app"
}

run a_lesson_put_back_is_plain
run a_file_opened_again_is_plain
run the_open_dialog_remembers_its_folder
run typography_is_typed_with_its_stand_ins
run a_cyrillic_name_is_kept_in_windows_1251
run a_read_only_program_folder_keeps_its_settings_elsewhere

finish_e2e
