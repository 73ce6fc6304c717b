#!/usr/bin/env bash
# The README's pictures of the statistics window: every tab in light, in dark (a KDE colour
# scheme, as a KDE desktop gives it to Qt) and at scale factor 2, from the program under Xvfb;
# and in dark the course page of a learner who has typed the first lesson only.
#   usage: scripts/statistics_screenshots.sh BUILD_DIR [OUT_DIR]
# BUILD_DIR needs tappalundo, its statistics module and bench/statistics_bench
# (-DTAPPALUNDO_BENCH=ON); OUT_DIR defaults to doc/.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(cd "${2:-$(dirname "$0")/../doc}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill ${apid:-} ${wpid:-} ${xpid:-} 2>/dev/null || true; rm -rf "$work"' EXIT

# The benchmark's history of 10,000 runs, and its offscreen picture of the speed view.
STATISTICS_BENCH_HISTORY="$work/history.sqlite" "$build/bench/statistics_bench" "$work" >/dev/null
cp "$work/statistics-light-1-speed.png" "$out/statistics-keyboard-speed.png"

cat >"$work/kdeglobals" <<'KDE'
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:View]
BackgroundNormal=35,38,41
BackgroundAlternate=44,49,54
ForegroundNormal=239,240,241
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
KDE

wait_for() {
  local id i
  for i in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | sed -n 1p || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# shoot SUFFIX SCALE light|dark: the four tabs as statistics-<tab><SUFFIX>.png.
shoot() {
  local suffix=$1 scale=$2 theme=$3 run="$work/run" tab win stats
  rm -rf "$run" && mkdir -p "$run/config"
  cp "$build/tappalundo" "$run/"
  cp "$work/history.sqlite" "$run/tappalundo.sqlite"
  local key="Анна.5e884898da"
  printf '[ROOT]\r\nfirst=1\r\nintAllUser=1\r\nDefault=%s\r\n[%s]\r\nLesson=12\r\nSpeedSetings=150\r\nErrorSetings=3\r\n' \
    "$key" "$key" | iconv -f UTF-8 -t CP1251 >"$run/tappalundo.ini"
  local env=(XDG_CONFIG_HOME="$run/config" QT_SCALE_FACTOR="$scale")
  if [ "$theme" = dark ]; then
    cp "$work/kdeglobals" "$run/config/kdeglobals"
    env+=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true)
  fi
  env "${env[@]}" "$run/tappalundo" 2>>"$work/stderr.log" &
  apid=$!
  win=$(wait_for "урок") || { cat "$work/stderr.log"; exit 1; }
  xdotool mousemove --window "$win" 50 50
  sleep 0.5
  xdotool key F2
  stats=$(wait_for "^Статистика$") || { cat "$work/stderr.log"; exit 1; }
  xdotool mousemove --window "$stats" 20 20
  sleep 1.5
  for tab in progress keyboard fingers course; do
    import -window "$stats" "$out/statistics-$tab$suffix.png"
    xdotool key ctrl+Tab
    sleep 1
  done
  kill "$apid"
  wait "$apid" 2>/dev/null || true
}

display=":$((90 + RANDOM % 50))"
Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY=$display
sleep 1
setxkbmap -layout us,ru
twm -f "$here/../tests/e2e/twmrc" >/dev/null 2>&1 &
wpid=$!
sleep 0.5
# The course page in dark after lesson 1, typed in the program: the lessons not yet tried show
# faint.
shoot_first_lesson() {
  local run="$work/first" win stats lesson tab
  rm -rf "$run" && mkdir -p "$run/config"
  cp "$build/tappalundo" "$run/"
  cp "$work/kdeglobals" "$run/config/kdeglobals"
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=Vera.\n[Vera.]\nLesson=1\nSpeedSetings=50\nErrorSetings=30\n' \
    >"$run/tappalundo.ini"
  lesson=$("$run/tappalundo" --print-lesson ru 1 2>/dev/null)
  env XDG_CONFIG_HOME="$run/config" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 \
    KDE_FULL_SESSION=true "$run/tappalundo" 2>>"$work/stderr.log" &
  apid=$!
  win=$(wait_for "урок") || { cat "$work/stderr.log"; exit 1; }
  xdotool mousemove --window "$win" 300 100
  sleep 0.5
  xdotool type --delay 250 "$lesson"  # some 240 characters a minute
  wait_for "Хорошо" >/dev/null || { cat "$work/stderr.log"; exit 1; }
  xdotool key Return
  sleep 1
  xdotool key F2
  stats=$(wait_for "^Статистика$") || { cat "$work/stderr.log"; exit 1; }
  xdotool mousemove --window "$stats" 20 20
  sleep 1
  for tab in 1 2 3; do
    xdotool key ctrl+Tab
    sleep 0.5
  done
  sleep 1
  import -window "$stats" "$out/statistics-course-first-dark.png"
  kill "$apid"
  wait "$apid" 2>/dev/null || true
}

shoot "" 1 light
shoot "-dark" 1 dark
shoot "-scale2" 2 light
shoot_first_lesson
echo "pictures in $out"
