#!/usr/bin/env bash
# End to end under native Wayland: the program on Qt's wayland platform, with no X server to
# fall back to, in weston's headless compositor. The compositor names the window and its
# place (its scene graph, through the debug protocol) and takes screenshots of its output.
# Weston's headless backend has no seat, so no key can be sent: the key path of a Wayland
# session is driven by the widget tests (native_key_events_test.cpp), and keys and layouts
# under a compositor by wayland_layouts.sh (weston's X11 backend) and sway_layouts.sh.
#   usage: wayland.sh PATH_TO_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

russian_desktop_locale
work=$(mktemp -d)
trap 'stop_child WESTON_PID; pkill -f "$work/tappalundo" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$1" "$work/tappalundo"
ini="$work/tappalundo.ini"
passed=0
failed=0

# Starts weston on the headless backend, 1024 x 768 at output scale $1 (SCALE), with a socket
# of its own in a runtime folder of its own; sets WAYLAND_DISPLAY. The pixman renderer paints the output, and
# --debug lets clients take screenshots and read the scene graph.
start_weston() {
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 0700 "$XDG_RUNTIME_DIR"
  SCALE=$1
  export WAYLAND_DISPLAY="tappalundo-e2e-$$-$SCALE"
  export QT_QPA_PLATFORM=wayland
  unset DISPLAY
  weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --scale="$1" \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config --debug \
    --log="$work/weston.log" >/dev/null 2>&1 &
  WESTON_PID=$!
  local i
  for i in $(seq 1 100); do
    weston-info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  cat "$work/weston.log" >&2
  fail "weston did not start"
}

# Waits until the compositor shows a top-level window of process $pid titled $1; sets WIN_X,
# WIN_Y, WIN_W and WIN_H to its place on the output, with the frame Qt draws round it.
wait_toplevel() {
  local i place
  for i in $(seq 1 100); do
    place=$(timeout 5 weston-debug scene-graph 2>/dev/null |
      awk -v want="role xdg_toplevel, PID $pid, .*top-level window '$1' of tappalundo" '
        $0 ~ want { found = 1; next }
        found && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit }')
    if [ -n "$place" ]; then
      read -r WIN_X WIN_Y x2 y2 <<<"$place"
      WIN_W=$((x2 - WIN_X))
      WIN_H=$((y2 - WIN_Y))
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Takes a screenshot of the compositor's output into $work/shot.png.
screenshot() {
  rm -rf "$work/shots"
  mkdir "$work/shots"
  (cd "$work/shots" && timeout 10 weston-screenshooter) || fail "no screenshot"
  mv "$work/shots"/*.png "$work/shot.png"
}

# How many pixels of colour $1 (#RRGGBB) the screenshot holds in the rectangle $2x$3+$4+$5.
count_colour() {
  convert "$work/shot.png" -crop "$2x$3+$4+$5" +repage -format '%c' histogram:info:- |
    awk -v c="$1" 'index($0, c) { n += $1 } END { print n + 0 }'
}

# Sets DOT_RUNS to the most separate runs of teal in one row of the rectangle $1x$2+$3+$4 of
# the screenshot (a row through the upper half of the twenty dots crosses each outline twice:
# 40), and DOT_TOP and DOT_BOTTOM to the teal pixels in its first and last rows with teal: a
# whole ellipse is as wide at its top as at its bottom.
read_dots() {
  read -r DOT_RUNS DOT_TOP DOT_BOTTOM < <(
    convert "$work/shot.png" -crop "$1x$2+$3+$4" +repage txt:- |
      awk -F'[,: ]+' 'NR > 1 {
          teal = index($0, "#008080") > 0
          if ($2 != y) { y = $2; was = 0 }
          if (teal) { pixels[y]++; if (!was) runs[y]++ }
          was = teal }
        END {
          first = -1
          for (r in pixels) { r += 0; if (first < 0 || r < first) first = r; if (r > last) last = r }
          for (r in runs) if (runs[r] > most) most = runs[r]
          print most + 0, pixels[first] + 0, pixels[last] + 0 }')
}

# At the compositor's output scale the window comes up on the Wayland platform itself and is
# painted whole, and a termination signal ends the program with the place it was given written
# back (Wayland never tells a client where its window stands).
the_window_comes_up_whole_and_ends_on_a_signal() {
  local scale=$SCALE
  printf '[ROOT]\nfirst=1\nTop=120\nLeft=200\n' > "$ini"
  start_app
  wait_toplevel "TAPPALUNDO 1.0" || fail "the compositor shows no window of the program"
  [ "$WIN_W" -ge 729 ] && [ "$WIN_H" -ge 449 ] || fail "window of ${WIN_W}x$WIN_H"
  # The screenshot has the output's pixels, $scale to each of the window's.
  local x=$((WIN_X * scale)) y=$((WIN_Y * scale)) w=$((WIN_W * scale)) h=$((WIN_H * scale))
  local band=$((130 * scale))
  # Painted: the text area's aqua fills its 713 x 161, and the twenty empty error dots at the
  # menu bar's right end show their teal outlines, none cut off.
  local i aqua=0
  for i in $(seq 1 30); do
    screenshot
    aqua=$(count_colour '#00FFFF' "$w" "$h" "$x" "$y")
    read_dots "$band" "$h" $((x + w - band)) "$y"
    [ "$aqua" -ge $((713 * 161 * scale * scale)) ] && [ "$DOT_RUNS" -ge 40 ] && break
    sleep 0.2
  done
  [ "$aqua" -ge $((713 * 161 * scale * scale)) ] || fail "the text area is not painted ($aqua aqua pixels)"
  [ "$DOT_RUNS" -ge 40 ] || fail "the error dots are not all there ($DOT_RUNS teal runs in a row)"
  [ "$DOT_TOP" = "$DOT_BOTTOM" ] ||
    fail "the error dots are cut: $DOT_TOP teal pixels in their top row, $DOT_BOTTOM in their bottom row"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "still running after SIGTERM"
  local status=0
  wait "$pid" || status=$?
  # In a sanitizer build a leak in a system library sets status 1; the report judges it.
  [ "$status" = 0 ] || { [ "${TAPPALUNDO_SANITIZER_CHECK:-0}" = 1 ] && [ "$status" = 1 ]; } ||
    fail "exit status $status after SIGTERM"
  [ "$(ini_value ROOT Top "$ini")" = 120 ] || fail "Top=$(ini_value ROOT Top "$ini")"
  [ "$(ini_value ROOT Left "$ini")" = 200 ] || fail "Left=$(ini_value ROOT Left "$ini")"
  [ "$(ini_value ROOT first "$ini")" = 1 ] || fail "the settings file lost a key"
  if grep -qiE 'could not (load|connect)|xcb' "$work/stderr.log"; then
    fail "Qt did not run on Wayland: $(cat "$work/stderr.log")"
  fi
}
for scale in 1 2; do
  echo "output scale $scale:"
  start_weston "$scale"
  run the_window_comes_up_whole_and_ends_on_a_signal
  stop_child WESTON_PID
done

finish_e2e
