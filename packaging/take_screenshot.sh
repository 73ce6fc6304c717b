#!/usr/bin/env bash
# Takes a picture of the main window under Xvfb, signed in on lesson 5 of the course with its
# first words typed, cropped to the window: the one the AppStream metadata shows, or with
# ZOOM=150 (any zoom the program takes) the README's picture of the zoom, or with DARK=1 the
# README's picture of a dark desktop (a KDE dark colour scheme), or with ADAPTIVE=HISTORY the
# README's picture of an adaptive lesson (F5) for the profile of a history file, such as the one
# bench/statistics_bench writes (STATISTICS_BENCH_HISTORY), with twelve letters open.
#   usage: [ZOOM=PERCENT] [DARK=1] [ADAPTIVE=HISTORY] take_screenshot.sh PATH_TO_PROGRAM [OUTPUT.png]
# The output defaults to data/screenshots/main-window.png, with a zoom to doc/zoom-PERCENT.png,
# dark to doc/main-window-dark.png, adaptive to doc/adaptive.png.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/e2e/lib.sh"
zoom=${ZOOM:-100}
if [ "$zoom" = 100 ]; then
  output=${2:-$repo/data/screenshots/main-window.png}
else
  output=${2:-$repo/doc/zoom-$zoom.png}
  export E2E_SCREEN=1920x1200  # room for the window at up to 250 %
fi
if [ "${DARK:-0}" = 1 ]; then
  output=${2:-$repo/doc/main-window-dark.png}
fi
if [ -n "${ADAPTIVE:-}" ]; then
  output=${2:-$repo/doc/adaptive.png}
fi
width=$(((729 * zoom + 50) / 100))  # rounded, as the window rounds it

setup_e2e "$1"
name=Anna
if [ -n "${ADAPTIVE:-}" ]; then
  # The benchmark's profile (its password "password"), in the settings file's Windows-1251.
  cp "$ADAPTIVE" "$work/tappalundo.sqlite"
  printf '[ROOT]\r\nfirst=1\r\nintAllUser=1\r\nTop=0\r\nLeft=0\r\nDefault=%s\r\n[%s]\r\nLesson=12\r\nAdaptiveRu=12\r\nSpeedSetings=125\r\nErrorSetings=3\r\n' \
    "Анна.5e884898da" "Анна.5e884898da" | iconv -f UTF-8 -t CP1251 > "$ini"
  name=Анна
else
  printf '[ROOT]\nfirst=1\nintAllUser=1\nZoom=%s\nTop=0\nLeft=0\nDefault=Anna.\n[Anna.]\nLesson=5\n' \
    "$zoom" > "$ini"
fi
# In a subshell: start_app's clean-up of the program replaces the one that stops the X server.
take() {
  if [ "${DARK:-0}" = 1 ]; then
    mkdir -p "$work/config"
    printf '%s\n' '[Colors:Button]' 'BackgroundNormal=41,44,48' 'ForegroundNormal=239,240,241' \
      '[Colors:View]' 'BackgroundNormal=35,38,41' 'ForegroundNormal=239,240,241' \
      '[Colors:Window]' 'BackgroundNormal=49,54,59' 'ForegroundNormal=239,240,241' \
      > "$work/config/kdeglobals"
    export XDG_CONFIG_HOME=$work/config XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 \
      KDE_FULL_SESSION=true
  fi
  start_app
  local win typed="дыра пора ды"
  win=$(wait_window "$name") || fail "no window"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" = "$width" ] || fail "the window is $WIDTH wide, not $zoom % of 729"
  # Without a window manager the focus follows the pointer: type with it on the window.
  xdotool mousemove --window "$win" $((300 * zoom / 100)) $((100 * zoom / 100))
  if [ -n "${ADAPTIVE:-}" ]; then
    # The program and the printer make the same lesson from the same history.
    typed=$("$work/tappalundo" --print-lesson adaptive 2>/dev/null) || fail "no adaptive lesson"
    typed=${typed:0:12}
    xdotool key F5
    wait_window "адаптивный урок" >/dev/null || fail "F5 put up no adaptive lesson"
    sleep 1
  fi
  xdotool type --delay 150 "$typed"
  xdotool mousemove 1910 1190  # the pointer off the picture
  sleep 0.5
  mkdir -p "$(dirname "$output")"
  import -window "$win" "$output"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
}
( take )
identify "$output"
