#!/usr/bin/env bash
# The README's picture of the zoom: the main window at 150 % under Xvfb, signed in on lesson 5
# of the course with its first words typed, cropped to the window.
#   usage: scripts/zoom_screenshot.sh PATH_TO_PROGRAM [OUTPUT.png]
# The output defaults to doc/zoom-150.png.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/e2e/lib.sh"
output=${2:-$repo/doc/zoom-150.png}

# 150 % makes the window 1094 pixels wide: the screen has room for it.
export E2E_SCREEN=1280x1024
setup_e2e "$1"
printf '[ROOT]\nfirst=1\nintAllUser=1\nZoom=150\nTop=0\nLeft=0\nDefault=Anna.\n[Anna.]\nLesson=5\n' \
  > "$ini"
# In a subshell: start_app's clean-up of the program replaces the one that stops the X server.
take() {
  start_app
  local win
  win=$(wait_window "Anna") || fail "no window"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" = 1094 ] || fail "the window is $WIDTH wide, not 150 % of 729"
  # Without a window manager the focus follows the pointer: type with it on the window.
  xdotool mousemove --window "$win" 450 150
  xdotool type --delay 150 "дыра пора ды"
  xdotool mousemove 1270 1010  # the pointer off the picture
  sleep 0.5
  mkdir -p "$(dirname "$output")"
  import -window "$win" "$output"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
}
( take )
identify "$output"
