#!/usr/bin/env bash
# Takes the screenshot the AppStream metadata shows: the main window under Xvfb, signed in on
# lesson 5 of the course with its first words typed, cropped to the window.
#   usage: take_screenshot.sh PATH_TO_PROGRAM [OUTPUT.png]
# The output defaults to data/screenshots/main-window.png.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/e2e/lib.sh"
output=${2:-$repo/data/screenshots/main-window.png}

setup_e2e "$1"
printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=Anna.\n[Anna.]\nLesson=5\n' > "$ini"
# In a subshell: start_app's clean-up of the program replaces the one that stops the X server.
take() {
  start_app
  local win
  win=$(wait_window "Anna") || fail "no window"
  sleep 1
  # Without a window manager the focus follows the pointer: type with it on the window.
  xdotool mousemove --window "$win" 300 100
  xdotool type --delay 150 "дыра пора ды"
  xdotool mousemove 1000 760  # the pointer off the picture
  sleep 0.5
  mkdir -p "$(dirname "$output")"
  import -window "$win" "$output"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
}
( take )
identify "$output"
