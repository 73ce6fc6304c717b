#!/usr/bin/env bash
# End to end: texts put up after a run (never left bold), the open dialog's folder, a book's
# typography typed with its stand-ins, profiles named in Cyrillic, a program folder that
# cannot be written or is shared with another account, and a FIFO for the settings file.
#   usage: texts_and_settings.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL PATH_TO_LOCK_GROUP_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
setup_e2e "$@"

# A lesson put back after the error limit shows every character plain, as a freshly loaded
# text does.
a_lesson_put_back_is_plain() {
  local key="Olga."
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=%s\n[%s]\nLesson=1\nSpeedSetings=1\nErrorSetings=0\n' \
    "$key" "$key" > "$ini"
  start_app
  local win before
  win=$(wait_window "Olga------->урок:1") || fail "no window"
  eventually text_area_settled "$win" "$work/fresh.png" || fail "no lesson shown"
  before=$(focus_now)
  xdotool type --delay 50 "q"               # no errors allowed: "Ошибок больше 0%"
  wait_focus_change "$before" || fail "no error message"
  xdotool key Return
  wait_dialog_closed || fail "the message did not close"
  # Until the lesson is put back the caret stands on its first character.
  eventually text_area_shows "$win" "$work/fresh.png" || fail "the lesson put back is not plain"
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
  eventually text_area_settled "$win" "$work/file1.png" || fail "the file is not shown"
  xdotool type --delay 50 "x"
  open_file "$win" "$work/plain.txt"
  # Until the file is put up again its first character stands out.
  eventually text_area_shows "$win" "$work/file1.png" || fail "the file opened again is not plain"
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
  type_russian "$2"
  "$lock_group" 0
  xte 'key Return'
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
  wait_caption "$win" "ёжик------->урок:1" ||
    fail "not signed in as the new profile: $(xdotool getwindowname "$win")"
  LC_ALL=C grep -qxF "[$yozhik]" "$ini" || fail "the new profile is not named in Windows-1251"
  LC_ALL=C grep -qF "ёжик" "$ini" && fail "a name was written in UTF-8"

  sign_in_as_russian "$win" "анна"
  wait_caption "$win" "анна------->урок:3" ||
    fail "the profile named in Windows-1251 was not found: $(xdotool getwindowname "$win")"
  [ "$(ini_value ROOT intAllUser "$ini")" = 2 ] || fail "a profile was made twice"
  LC_ALL=C grep -qxF "Default=$anna" "$ini" || fail "the default profile changed its bytes"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
}

# Whether a window named "TAPPALUNDO 1.0" has the keyboard (with no window manager the main
# window has it only once clicked: a message box has it).
titled_window_has_keyboard() {
  xdotool search --onlyvisible --name '^TAPPALUNDO 1.0$' 2>/dev/null | grep -x "$(focus_now)" >/dev/null
}

# Starts the copy in APP as the throwaway account 65534 with HOME for its home ($pid, $win),
# ROUND "first" or "second": the first start says in a message where the settings are kept (closed
# with Return), the second says nothing.
start_as_another_account() {
  local app=$1 home=$2 round=$3 before
  setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$home" XDG_CONFIG_HOME= "$app/tappalundo" 2>>"$work/stderr.log" &
  pid=$!
  kill_at_exit "$pid"
  win=$(wait_window "TAPPALUNDO 1.0") || fail "$round start: no window"
  # The main window and the message share the title: a message makes two such windows.
  if [ "$round" = first ]; then
    eventually equals 2 windows_named '^TAPPALUNDO 1.0$' ||
      fail "no word of where the settings are kept"
    eventually titled_window_has_keyboard || fail "the message has not the keyboard"
    xdotool key Return
    eventually equals 1 windows_named '^TAPPALUNDO 1.0$' || fail "the message did not close"
    win=$(xdotool search --onlyvisible --name '^TAPPALUNDO 1.0$' | sed -n 1p)
  else
    # A message would come up before the window answers its menu: the about box opens, and
    # no message has.
    before=$(focus_now)
    click_at "$win" "$ABOUT_X" "$MENU_Y"
    wait_focus_change "$before" "$win" || fail "the about box did not open (a message is up?)"
    [ "$(windows_named '^TAPPALUNDO 1.0$')" = 1 ] || fail "the second start spoke again"
    xdotool key Return
    wait_dialog_closed || fail "the about box did not close"
  fi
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
  local config="$home/.config/tappalundo/tappalundo.ini" round
  for round in first second; do
    start_as_another_account "$app" "$home" "$round"
    [ "$(ini_value Anna. Lesson "$config")" = 7 ] || fail "$round start: the profile was lost"
    click_at "$win" "$EXIT_X" "$MENU_Y"
    wait_exit "$pid" || fail "no exit"
    [ "$(ini_value ROOT Top "$config")" = 130 ] || fail "$round start: the position was not kept"
  done
  chmod 755 "$app"
}

# A copy in a folder every account may write (mode 1777) whose settings file is another
# account's: this account keeps its own settings in its config folder, is told so once, and
# goes on; the other account's file stays as it was.
a_shared_program_folder_keeps_each_accounts_settings_apart() {
  local app="$work/shared" home="$work/home2"
  chmod 755 "$work"
  mkdir -p "$app" "$home"
  cp "$work/tappalundo" "$app/"
  chmod 1777 "$app"
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=Them.\n[Them.]\nLesson=9\n' > "$app/tappalundo.ini"
  chown 65533:65533 "$app/tappalundo.ini"
  chmod 600 "$app/tappalundo.ini"
  chown 65534:65534 "$home"
  local config="$home/.config/tappalundo/tappalundo.ini" theirs round
  theirs=$(cat "$app/tappalundo.ini")
  for round in first second; do
    start_as_another_account "$app" "$home" "$round"
    kill -0 "$pid" || fail "$round start: the program ended"
    [ "$(ini_value ROOT first "$config")" = 1 ] || fail "$round start: no settings of its own"
    [ -z "$(ini_value ROOT Default "$config")" ] || fail "the other account's profiles were taken"
    click_at "$win" "$EXIT_X" "$MENU_Y"
    wait_exit "$pid" || fail "no exit"
    [ "$(cat "$app/tappalundo.ini")" = "$theirs" ] || fail "the other account's file changed"
  done
}

# A FIFO in the settings file's place is never waited on: the window says what is wrong and
# the program ends, and the export says so too; the FIFO stays.
a_settings_fifo_is_refused_with_a_message() {
  local app="$work/fifo" code
  mkdir -p "$app"
  cp "$work/tappalundo" "$app/"
  mkfifo "$app/tappalundo.ini"
  LC_ALL=ru_RU.UTF-8 "$app/tappalundo" 2>>"$work/stderr.log" &
  pid=$!
  kill_at_exit "$pid"
  wait_window '^TAPPALUNDO 1.0$' >/dev/null || fail "no message"
  eventually titled_window_has_keyboard || fail "the message has not the keyboard"
  xdotool key Return
  wait_exit "$pid" || fail "no exit after the message"
  code=0
  wait "$pid" || code=$?
  [ "$code" = 1 ] || fail "the window's start ended with $code"
  code=0
  LC_ALL=ru_RU.UTF-8 timeout 60 "$app/tappalundo" --export-history "$app/h.csv" \
    2>"$work/err" || code=$?
  [ "$code" = 1 ] || fail "the export ended with $code"
  grep -F "не обычный файл" "$work/err" >/dev/null || fail "the export said: $(cat "$work/err")"
  [ -p "$app/tappalundo.ini" ] && [ ! -e "$app/h.csv" ] || fail "the FIFO was replaced"
}

run a_lesson_put_back_is_plain
run a_file_opened_again_is_plain
run the_open_dialog_remembers_its_folder
run typography_is_typed_with_its_stand_ins
run a_cyrillic_name_is_kept_in_windows_1251
run a_read_only_program_folder_keeps_its_settings_elsewhere
run a_shared_program_folder_keeps_each_accounts_settings_apart
run a_settings_fifo_is_refused_with_a_message

finish_e2e
