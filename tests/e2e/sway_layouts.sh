#!/usr/bin/env bash
# End to end under sway, a wlroots compositor, on its headless backend: the keys and the
# layout switches come from a keyboard of the test's own (virtual_keyboard, with the us and ru
# layouts), the key caps are read off screenshots (grim). sway will not run as root: it runs as
# nobody, in a runtime folder of its own. The program runs on Qt's wayland platform, with no X
# display, from its scratch folder (the file dialog opens there).
#   usage: sway_layouts.sh PATH_TO_PROGRAM PATH_TO_VIRTUAL_KEYBOARD_TOOL PATH_TO_FAKE_KDE_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

russian_desktop_locale
unset DISPLAY
work=$(mktemp -d)
trap 'pkill -f "$work/tappalundo" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$1" "$work/tappalundo"
virtual_keyboard=$2
fake_kde=$3
ini="$work/tappalundo.ini"
passed=0
failed=0
YELLOW="255,255,0"
AQUA="0,255,255"

# Starts sway headless as nobody, 1024 x 768 without window borders, in a runtime folder of
# its own, killed when the test ends; sets WAYLAND_DISPLAY, XDG_RUNTIME_DIR and SWAYSOCK for
# its clients.
start_sway() {
  local runtime="$work/runtime-$BASHPID"
  mkdir "$runtime"
  chown nobody:nogroup "$runtime"
  chmod 0700 "$runtime"
  printf 'output HEADLESS-1 resolution 1024x768\ndefault_border none\ndefault_floating_border none\n' \
    > "$work/sway.config"
  chmod 0755 "$work"
  chmod 0644 "$work/sway.config"
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i XDG_RUNTIME_DIR="$runtime" HOME="$runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.config" \
    >"$work/sway.log" 2>&1 &
  kill_at_exit $!
  export XDG_RUNTIME_DIR="$runtime"
  local i
  for i in $(seq 1 100); do
    [ -S "$runtime/wayland-1" ] && ls "$runtime"/sway-ipc.*.sock >/dev/null 2>&1 && break
    sleep 0.1
  done
  [ -S "$runtime/wayland-1" ] || { cat "$work/sway.log" >&2; fail "sway did not start"; }
  export WAYLAND_DISPLAY=wayland-1
  SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock)
  export SWAYSOCK
}

# Starts the keyboard of the test's own, fed through a pipe on file descriptor 7; it answers
# each "sync" with a line "ok" in $KEYBOARD_OUT.
start_keyboard() {
  local pipe="$work/keyboard-$BASHPID.in"
  KEYBOARD_OUT="$work/keyboard-$BASHPID.out"
  SYNCS=0
  mkfifo "$pipe"
  "$virtual_keyboard" <"$pipe" >"$KEYBOARD_OUT" 2>&1 &
  kill_at_exit $!
  exec 7>"$pipe"
}

# How many "sync" the keyboard has answered.
synced() {
  grep -c '^ok$' "$KEYBOARD_OUT" || true
}

# Sends keyboard commands ("key 30", "group 1") and waits until the compositor has them.
keyboard() {
  local command
  for command in "$@"; do echo "$command" >&7; done
  echo sync >&7
  SYNCS=$((SYNCS + 1))
  eventually equals "$SYNCS" synced || fail "the keyboard does not answer: $(cat "$KEYBOARD_OUT")"
}

# The evdev codes of the keys of the characters the tests type (in the US layout).
declare -A CODE=([q]=16 [w]=17 [e]=18 [r]=19 [t]=20 [y]=21 [u]=22 [i]=23 [o]=24 [p]=25
  [a]=30 [s]=31 [d]=32 [f]=33 [g]=34 [h]=35 [j]=36 [k]=37 [l]=38
  [z]=44 [x]=45 [c]=46 [v]=47 [b]=48 [n]=49 [m]=50 [,]=51 [.]=52
  [1]=2 [2]=3 [3]=4 [4]=5 [5]=6 [6]=7 [7]=8 [8]=9 [9]=10 [0]=11 [space]=57 [return]=28)

# Types the keys of the characters of $1 (letters, digits, "." and ",").
type_keys() {
  local i commands=()
  for ((i = 0; i < ${#1}; i++)); do commands+=("key ${CODE[${1:i:1}]}"); done
  keyboard "${commands[@]}"
}

# Starts the program on Qt's wayland platform as $pid, without Qt's window frame, from $work.
start_wayland_app() {
  (
    cd "$work"
    export QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1
    exec "$work/tappalundo" 2>>"$work/stderr.log"
  ) &
  pid=$!
  kill_at_exit "$pid"
}

# The program's windows in sway's tree, one a line: "TITLE|x y width height".
windows() {
  swaymsg -t get_tree | jq -r --argjson pid "$pid" \
    '.. | objects | select(.pid? == $pid) | "\(.name)|\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"'
}

window_count() {
  windows | wc -l
}

# Waits until the main window is up alone; sets CLIENT_X and CLIENT_Y to the place of its
# client area (below its menu bar) on the output.
wait_main_window() {
  eventually equals 1 window_count || fail "sway shows no window of the program"
  local x y w h
  read -r x y w h <<<"$(windows | cut -d'|' -f2)"
  CLIENT_X=$x
  CLIENT_Y=$((y + h - 449))
}

# The screen pixel at $1,$2 as "r,g,b", from sway's output (cap_colour reads through this).
screen_pixel() {
  grim -g "$1,$2 1x1" "$work/pixel.png" && pixel 0 0 "$work/pixel.png"
}

# Whether the main window has the keyboard: the left Shift, held, sinks its cap, and rises it
# again when released.
has_keyboard() {
  local sunk=0
  keyboard "down 42"
  eventually 2 equals "$SUNK" cap_edge 0 352 && sunk=1
  keyboard "up 42"
  [ "$sunk" = 1 ] && wait_cap_edge 0 352 "$RAISED"
}

# Opens file $1 of $work with Ctrl+O and the file dialog, the name typed in the US layout;
# Return again while the dialog stays open (its completion list may take the first).
open_file_by_keys() {
  keyboard "group 0" "down 29" "key 24" "up 29"
  eventually equals 2 window_count || fail "the file dialog did not open"
  type_keys "$1"
  local i
  for i in $(seq 1 10); do
    keyboard "key 28"
    if eventually 3 equals 1 window_count; then
      eventually has_keyboard || fail "the window did not take the keyboard back"
      return 0
    fi
  done
  fail "the file dialog did not close"
}

# A fresh settings file, sway, the keyboard and the program, with file NAME of $work holding
# TEXT opened by keys.
start_on_file() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  printf '%s' "$2" > "$work/$1"
  start_sway
  start_keyboard
  start_wayland_app
  wait_main_window
  open_file_by_keys "$1"
}

# At start the compositor's group decides, though only a digit (the same in both layouts) has
# been typed: the comma after "1" is marked on its key in that layout; when the group switches,
# with no key typed, the mark moves to the other layout's key, and back.
the_mark_follows_the_keyboards_group() {
  local start=$1  # the group at start: 0 US, 1 Russian
  local first=456 other=552  # the US comma key, and the Russian one
  [ "$start" = 0 ] || { first=552; other=456; }
  start_on_file commas.txt '1,2,3'
  keyboard "group $start"
  type_keys 1
  wait_cap "$first" 352 "$YELLOW" || fail ", is not marked on the key of group $start at start"
  [ "$(cap_colour "$other" 352)" != "$YELLOW" ] || fail "both commas are marked"
  keyboard "group $((1 - start))"
  wait_cap "$other" 352 "$YELLOW" || fail ", is not marked on the other layout's key after the switch"
  eventually differs "$YELLOW" cap_colour "$first" 352 || fail "the first mark stayed"
  keyboard "group $start"
  wait_cap "$first" 352 "$YELLOW" || fail ", is not marked again after the switch back"
}

# The learner changes the layouts in the desktop's settings (us,ru becomes ru,us), the first
# group still active: the new keymap is read, and the mark moves to the Russian key at once.
the_mark_follows_a_new_keymap() {
  start_on_file commas.txt '1,2,3'
  type_keys 1
  wait_cap 456 352 "$YELLOW" || fail ", is not marked on the US key"
  keyboard "keymap ru,us" "group 0"
  wait_cap 552 352 "$YELLOW" || fail ", is not marked on the Russian key after the new keymap"
  eventually differs "$YELLOW" cap_colour 456 352 || fail "the US mark stayed"
}

the_mark_starts_in_the_us_layout() { the_mark_follows_the_keyboards_group 0; }
the_mark_starts_in_the_russian_layout() { the_mark_follows_the_keyboards_group 1; }

# Starts a session bus of the test's own with KDE Plasma's layout service on it (fake_kde,
# fed through a pipe on file descriptor 8), killed when the test ends.
start_kde_layouts() {
  local address="$work/bus-$BASHPID" pipe="$work/kde-$BASHPID.in" out="$work/kde-$BASHPID.out"
  dbus-daemon --session --nofork --print-address=3 3>"$address" >/dev/null 2>&1 &
  kill_at_exit $!
  eventually test -s "$address" || fail "no session bus"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
  export DBUS_SESSION_BUS_ADDRESS
  mkfifo "$pipe"
  "$fake_kde" <"$pipe" >"$out" 2>&1 &
  kill_at_exit $!
  exec 8>"$pipe"
  eventually grep '^ready$' "$out" >/dev/null || fail "the layout service did not start: $(cat "$out")"
}

# A keymap that names no layout (as some compositors send), on Plasma: its layout service
# names the active one, at start and at every switch.
the_desktop_names_the_layout_where_the_keymap_does_not() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  printf '1,2,3' > "$work/commas.txt"
  start_sway
  start_keyboard
  keyboard "unnamed us,ru"
  start_kde_layouts
  start_wayland_app
  wait_main_window
  open_file_by_keys commas.txt
  type_keys 1
  wait_cap 456 352 "$YELLOW" || fail ", is not marked on the US key the desktop names"
  echo "layout 1" >&8
  wait_cap 552 352 "$YELLOW" || fail ", is not marked on the Russian key after the desktop's switch"
  eventually differs "$YELLOW" cap_colour 456 352 || fail "the US mark stayed"
}

# The key of "ф" typed with the US layout active: a hint comes up below the text, over the
# aqua frame.
a_wrong_key_in_the_other_layout_gets_a_hint() {
  start_on_file f20.txt 'фффффффффффффффффффф'
  keyboard "group 0"
  local x=$((CLIENT_X + 24 + 340)) y=$((CLIENT_Y + 8 + 145 + 3))
  [ "$(screen_pixel "$x" "$y")" = "$AQUA" ] || fail "no aqua under the hint's place"
  type_keys a
  eventually differs "$AQUA" screen_pixel "$x" "$y" || fail "no hint below the text"
}

# A file typed to its end, its Russian word in the Russian layout and its English one in the
# US layout, with a wrong key between: the caption gives the speed.
a_file_is_typed_to_its_end_in_both_layouts() {
  start_on_file both.txt 'фыва asdf'
  keyboard "group 1"
  type_keys "asdf"
  keyboard "key ${CODE[space]}" "group 0"
  type_keys "q"  # a wrong key
  type_keys "asdf"
  eventually 30 speed_shown || fail "no speed in the caption: $(windows)"
}

# Whether the main window's caption gives the speed of a finished file run.
speed_shown() {
  windows | grep '^Вы набирали текст со скоростью: [0-9]' >/dev/null
}

run the_mark_starts_in_the_us_layout
run the_mark_starts_in_the_russian_layout
run the_mark_follows_a_new_keymap
run the_desktop_names_the_layout_where_the_keymap_does_not
run a_wrong_key_in_the_other_layout_gets_a_hint
run a_file_is_typed_to_its_end_in_both_layouts

finish_e2e
