#!/usr/bin/env bash
# End to end under a Wayland compositor that switches layouts: weston's X11 backend in an X
# server of the test's own, whose keyboard has the us,ru layouts. Keys go to weston's window
# with xte, and lock_group switches the X keyboard's group, as a desktop's switcher does; weston
# passes keymap, keys and group on to its clients. The program runs on Qt's wayland platform,
# with no X display of its own; its key caps are read off the X screen,
# which shows weston's output.
#   usage: wayland_layouts.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL PATH_TO_LOCK_GROUP_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
setup_e2e "$@"

YELLOW="255,255,0"

# Starts weston in a window on the X server, with a socket of its own in a runtime folder of
# its own, the US layout active, killed when the test ends; sets OUT_X and OUT_Y to the screen place of its output, and
# puts the pointer there, so that the X server's keys go to weston.
start_weston() {
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 0700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY="tappalundo-e2e-layouts-$BASHPID"
  printf '[core]\nidle-time=0\n[keyboard]\nkeymap_layout=us,ru\n[shell]\npanel-position=none\n[input-method]\npath=\n' \
    > "$work/weston.ini"
  us_ru_keyboard
  weston --backend=x11-backend.so --use-pixman --width=1024 --height=700 \
    --socket="$WAYLAND_DISPLAY" --config="$work/weston.ini" --debug \
    --log="$work/weston.log" >/dev/null 2>&1 &
  WESTON_PID=$!
  kill_at_exit "$WESTON_PID"
  local i info
  for i in $(seq 1 100); do
    weston-info >/dev/null 2>&1 && break
    sleep 0.1
  done
  info=$(xwininfo -name "Weston Compositor - screen0") || { cat "$work/weston.log" >&2; fail "weston did not start"; }
  OUT_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  OUT_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  xte "mousemove $((OUT_X + 1000)) $((OUT_Y + 690))"
}

# Starts the program on Qt's wayland platform as $pid, without Qt's window frame, so that its
# window on weston's output is its menu bar and client area alone.
start_wayland_app() {
  (
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1
    exec "$work/tappalundo" 2>>"$work/stderr.log"
  ) &
  pid=$!
  kill_at_exit "$pid"
}

# The program's top-level windows on weston's output, one a line: "TITLE|x1 y1 x2 y2".
toplevels() {
  timeout 5 weston-debug scene-graph 2>/dev/null |
    awk -v want="role xdg_toplevel, PID $pid, " '
      index($0, want) { match($0, /top-level window .* of tappalundo/)
                        title = substr($0, RSTART + 18, RLENGTH - 18 - 15); found = 1; next }
      found && /position:/ { gsub(/[(),>-]/, " "); print title "|" $2, $3, $4, $5; found = 0 }'
}

# How many top-level windows the program shows.
toplevel_count() {
  toplevels | wc -l
}

# Waits until the main window is up alone; sets CLIENT_X and CLIENT_Y to the screen place of
# its client area (below its menu bar), as client_origin does on X.
wait_main_window() {
  eventually equals 1 toplevel_count || fail "the compositor shows no window of the program"
  local place x1 y1 x2 y2
  place=$(toplevels | cut -d'|' -f2)
  read -r x1 y1 x2 y2 <<<"$place"
  CLIENT_X=$((OUT_X + x1))
  CLIENT_Y=$((OUT_Y + y2 - 449))
}

# Opens file $1 with Ctrl+O and the file dialog, the name typed in the US layout. The name
# field's completion list may take the first Return, as on X (open_file): Return is pressed
# again while the dialog stays open.
open_file_by_keys() {
  "$lock_group" 0
  xte 'keydown Control_L' 'key o' 'keyup Control_L'
  eventually equals 2 toplevel_count || fail "the file dialog did not open"
  xte "str $1"
  local i
  for i in $(seq 1 10); do
    xte 'key Return'
    if eventually 3 equals 1 toplevel_count; then
      eventually has_keyboard || fail "the window did not take the keyboard back from the file dialog"
      return 0
    fi
  done
  fail "the file dialog did not close"
}

# Whether the main window has the keyboard: the left Shift, held, sinks its cap, and rises it
# again when released.
has_keyboard() {
  local sunk=0
  xte 'keydown Shift_L'
  eventually 2 equals "$SUNK" cap_edge 0 352 && sunk=1
  xte 'keyup Shift_L'
  [ "$sunk" = 1 ] && wait_cap_edge 0 352 "$RAISED"
}

# At start the compositor's group decides, though only a digit (the same in both layouts) has
# been typed: the comma after "1" is marked on its key in that layout, and when the group
# switches, with no key typed, the mark moves to the other layout's key, and back.
the_mark_follows_the_compositor_group() {
  local start=$1  # the group at start: 0 US, 1 Russian
  local us=456 ru=552  # the US comma key, and the Russian one (Shift and the key left of it)
  local first=$us other=$ru
  [ "$start" = 0 ] || { first=$ru; other=$us; }
  printf '[ROOT]\nfirst=1\n' > "$ini"
  printf '1,2,3' > "$work/commas.txt"
  start_weston
  start_wayland_app
  wait_main_window
  open_file_by_keys "$work/commas.txt"
  "$lock_group" "$start"
  xte 'key 1'
  wait_cap "$first" 352 "$YELLOW" || fail ", is not marked on the key of group $start at start"
  [ "$(cap_colour "$other" 352)" != "$YELLOW" ] || fail "both commas are marked"
  "$lock_group" $((1 - start))
  wait_cap "$other" 352 "$YELLOW" || fail ", is not marked on the other layout's key after the switch"
  eventually differs "$YELLOW" cap_colour "$first" 352 || fail "the first mark stayed"
  "$lock_group" "$start"
  wait_cap "$first" 352 "$YELLOW" || fail ", is not marked again after the switch back"
}

the_mark_starts_in_the_us_layout() { the_mark_follows_the_compositor_group 0; }
the_mark_starts_in_the_russian_layout() { the_mark_follows_the_compositor_group 1; }

# A file typed to its end, its Russian word in the Russian layout and its English one in the
# US layout, with a wrong key between: the caption gives the speed.
a_file_is_typed_to_its_end_in_both_layouts() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  printf 'фыва asdf' > "$work/both.txt"
  start_weston
  start_wayland_app
  wait_main_window
  open_file_by_keys "$work/both.txt"
  "$lock_group" 1
  xte 'key a' 'key s' 'key d' 'key f' 'key space'
  "$lock_group" 0
  xte 'key q'  # a wrong key
  xte 'key a' 'key s' 'key d' 'key f'
  eventually 30 speed_shown || fail "no speed in the caption: $(toplevels)"
}

# Whether the main window's caption gives the speed of a finished file run.
speed_shown() {
  toplevels | grep '^Вы набирали текст со скоростью: [0-9]' >/dev/null
}

run the_mark_starts_in_the_us_layout
run the_mark_starts_in_the_russian_layout
run a_file_is_typed_to_its_end_in_both_layouts

finish_e2e
