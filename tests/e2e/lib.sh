# Helpers for driving the real program in an X server of its own (sourced by the e2e tests).

# Menu items, relative to the window: the font and pictures are fixed, so they stand still.
MENU_Y=9
OPENFILE_X=60
SIGN_IN_X=200
STOP_X=305
ABOUT_X=395
EXIT_X=476

# Sets up a test script: PROGRAM [LESSON_TEXT_TOOL [LOCK_GROUP_TOOL]]. Copies the program into a scratch folder
# $work (its settings file is $ini), starts an X server, and cleans up at the end.
setup_e2e() {
  russian_desktop_locale
  program=$1
  lesson_text=${2:-}
  lock_group=${3:-}
  work=$(mktemp -d)
  trap 'stop_x; pkill -f "$work/tappalundo" 2>/dev/null || true; rm -rf "$work"' EXIT
  cp "$program" "$work/tappalundo"
  ini="$work/tappalundo.ini"
  start_x
  passed=0
  failed=0
}

# The locale of the learners' desktops, for the program and the script alike: numbers shown with
# a decimal comma, and character-wise substrings of the Russian texts. Nothing overrides a part
# of it.
russian_desktop_locale() {
  unset LC_ALL LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES LANGUAGE
  export LANG=ru_RU.UTF-8
}

# The scripts' own arithmetic reads and writes numbers with a ".", whatever the locale: the
# program's figures are turned into that form (tr , .) before awk sees them.
awk() {
  LC_NUMERIC=C command awk "$@"
}

# Processes a test started, killed when the test (its subshell) ends.
kill_at_exit() {
  KILL_AT_EXIT="${KILL_AT_EXIT:-} $1"
  trap 'kill -9 $KILL_AT_EXIT 2>/dev/null || true' EXIT
}

# Starts the program under test in the background as $pid, killed when the test ends.
start_app() {
  "$work/tappalundo" "$@" 2>>"$work/stderr.log" &
  pid=$!
  kill_at_exit "$pid"
}

# Runs one test function in a subshell and counts it. The programs it started are killed as it
# ends; their windows may outlive them for a moment, and the next test must not take one of
# them for its own: it waits (5 s at most) until the program's windows of the test are gone.
run() {
  local status=0
  ( "$@" ) || status=$?
  if [ "$status" = 0 ]; then
    echo "ok: $1"
    passed=$((passed + 1))
  elif [ "$status" = 77 ]; then
    # A case that cannot run here (it said why) skips the whole script, never passes it.
    exit 77
  else
    echo "FAILED: $1"
    failed=$((failed + 1))
  fi
  local i
  for i in $(seq 1 50); do
    xdotool search --onlyvisible --classname '^tappalundo$' >/dev/null 2>&1 || break
    sleep 0.1
  done
}

# Ends a test script: in a sanitizer build the runs wrote their reports to the error log.
finish_e2e() {
  if [ "${TAPPALUNDO_SANITIZER_CHECK:-0}" = 1 ]; then
    run "$here/sanitizer_report.sh" "$work/stderr.log"
  fi
  echo "end to end: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# Starts Xvfb on a free display with the us,ru keyboard layouts; sets DISPLAY. The screen is
# 1024x768 unless E2E_SCREEN names another size ("1920x1200"). The server picks the display
# itself and names it once it accepts clients, so tests running side by side never share one.
start_x() {
  local named i
  named=$(mktemp)  # also for scripts that source this file without a $work of their own
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768}x24" -noreset -nolisten tcp \
    3>"$named" >/dev/null 2>&1 &
  XVFB_PID=$!
  for i in $(seq 1 100); do
    [ -s "$named" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$named" ] || { rm -f "$named"; echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(head -n 1 "$named")"
  rm -f "$named"
  setxkbmap -layout us,ru
}

# Starts a window manager, twm (the default) or openbox, as $WM_PID and waits until it manages
# the screen; stopped with the X server. twm adds title bars and borders and gives the focus to
# the window the pointer enters; openbox gives it to a window clicked or newly shown.
start_wm() {
  local wm=${1:-twm} i
  case "$wm" in
    twm)
      local before
      before=$(root_children)
      twm -f "$(dirname "${BASH_SOURCE[0]}")/twmrc" >/dev/null 2>&1 &
      WM_PID=$!
      # Its own windows (the size and position boxes) are made once it has the screen.
      for i in $(seq 1 50); do
        [ "$(root_children)" -gt "$before" ] && break
        sleep 0.1
      done
      ;;
    openbox)
      openbox --sm-disable --config-file "$(dirname "${BASH_SOURCE[0]}")/openbox.xml" \
        >/dev/null 2>&1 &
      WM_PID=$!
      for i in $(seq 1 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null && break
        sleep 0.1
      done
      ;;
    *) fail "no window manager $wm" ;;
  esac
  kill_at_exit "$WM_PID"
  kill -0 "$WM_PID" || fail "$wm did not start"
}

# The number of top-level windows.
root_children() {
  xwininfo -root -children | awk '/children[.:]/ && !n++ {print $1}'  # reads to the end: no SIGPIPE
}

# Ends the child process whose pid the variable named $1 holds, if any, and empties it.
stop_child() {
  local pid=${!1:-}
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  printf -v "$1" ''
}

stop_x() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs CMD... every 0.1 s until it succeeds, and fails once SECONDS (20 unless given) have
# passed and it has had three tries at least (a check that takes screenshots can take seconds
# on a loaded machine): a test waits for the very thing it checks, however slow the program.
eventually() {
  local limit=20 end tries=1
  if [[ $1 =~ ^[0-9]+$ ]]; then
    limit=$1
    shift
  fi
  end=$(($(date +%s%N) + limit * 1000000000))
  until "$@"; do
    [ "$tries" -lt 3 ] || [ "$(date +%s%N)" -lt "$end" ] || return 1
    tries=$((tries + 1))
    sleep 0.1
  done
}

# Whether CMD... prints $1 (its last newline dropped).
equals() {
  [ "$("${@:2}")" = "$1" ]
}

# Whether CMD... prints something other than $1.
differs() {
  [ "$("${@:2}")" != "$1" ]
}

# Waits until window $1 is captioned $2.
wait_caption() {
  eventually equals "$2" xdotool getwindowname "$1"
}

# Waits until key $2 in section $1 of settings file $3 holds $4.
wait_setting() {
  eventually equals "$4" ini_value "$1" "$2" "$3"
}

# Whether a window whose name matches $1 is on the screen.
window_shown() {
  xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# Waits until no window whose name matches $1 is on the screen.
wait_no_window() {
  eventually not window_shown "$1"
}

# Whether CMD... fails.
not() {
  ! "$@"
}

# Whether window $1 is up on the screen.
window_up() {
  xwininfo -id "$1" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null
}

# Moves the pointer to $1,$2 on the screen and waits until it is there.
move_pointer() {
  xdotool mousemove "$1" "$2"
  eventually equals "X=$1 Y=$2" pointer_place
}

# Moves the pointer to $2,$3 in window $1 and waits until it is over the window.
move_pointer_into() {
  xdotool mousemove --window "$1" "$2" "$3"
  eventually equals "$1" pointer_window
}

pointer_window() {
  xdotool getmouselocation --shell | awk -F= '/^WINDOW=/ {print $2}'
}

pointer_place() {
  xdotool getmouselocation --shell | awk -F= '/^[XY]=/ {printf "%s%s", sep, $0; sep = " "}'
}

# Waits until window $1 has the input focus.
wait_focus_on() {
  eventually equals "$1" focus_now
}

# "r,g,b" of the screen pixel at $1,$2 as it is now.
screen_pixel() {
  import -window root -crop "1x1+$1+$2" +repage "$work/pixel.png" && pixel 0 0 "$work/pixel.png"
}

# Waits until the screen pixel at $1,$2 is $3.
wait_screen_pixel() {
  eventually equals "$3" screen_pixel "$1" "$2"
}

# "r,g,b" of the face of the key cap whose top-left corner is $1,$2 in the client area
# (client_origin sets where that is): yellow marks the next key.
cap_colour() {
  screen_pixel $((CLIENT_X + $1 + 20)) $((CLIENT_Y + $2 + 20))
}

# "r,g,b" of the bevel at the top-left of that cap: white while it is up, grey while it is sunk.
cap_edge() {
  screen_pixel $((CLIENT_X + $1 + 4)) $((CLIENT_Y + $2 + 4))
}

# Waits until the face of the cap at $1,$2 is $3.
wait_cap() {
  eventually equals "$3" cap_colour "$1" "$2"
}

# Waits until the cap at $1,$2 is sunk ($3 = SUNK) or up ($3 = RAISED).
SUNK="128,128,128"
RAISED="255,255,255"
wait_cap_edge() {
  eventually equals "$3" cap_edge "$1" "$2"
}

# Waits until the program has handled every key sent to it before: the left Shift, pressed and
# released, sinks and raises its pictured cap in turn. What an earlier key did not do (mark,
# stop, count) can be checked after this. The Shift starts a run as any key does.
keys_handled() {
  xte 'keydown Shift_L'
  wait_cap_edge 0 352 "$SUNK" || { xte 'keyup Shift_L'; return 1; }
  xte 'keyup Shift_L'
  wait_cap_edge 0 352 "$RAISED"
}

# Screenshot of the text area of window $1 into file $2.
text_area_shot() {
  client_origin "$1"
  import -window root -crop "681x145+$((CLIENT_X + 24))+$((CLIENT_Y + 8))" +repage "$2"
}

# Whether two screenshots are the same picture.
same_picture() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]
}

# Whether the text area of window $1 shows text, painted: dark letters, and the same picture
# as at the last call, which left it in file $2.
text_area_settled() {
  local new="${2%.png}.new.png" same=1
  text_area_shot "$1" "$new"
  [ -f "$2" ] && same_picture "$2" "$new" || same=0
  mv "$new" "$2"
  [ "$same" = 1 ] && convert "$2" -format '%c' histogram:info:- | grep '#000000' >/dev/null
}

# Whether the text area of window $1 is the picture in file $2.
text_area_shows() {
  text_area_shot "$1" "$work/now.png"
  same_picture "$2" "$work/now.png"
}

# A run history with no run in it yet (it lies beside the settings file).
no_history() {
  rm -rf "$work/.tappalundo-history"
}

# The us,ru layout list with the US layout locked: the keyboard as a test expects to find it.
us_ru_keyboard() {
  setxkbmap -layout us,ru
  if [ -n "${lock_group:-}" ]; then "$lock_group" 0; fi
}

# Waits until the message box named $1 is up with the keyboard; sets DIALOG to it.
wait_box_named() {
  DIALOG=$(wait_window "$1") && wait_focus_on "$DIALOG"
}

# The number of windows on the screen whose name matches $1.
windows_named() {
  { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | wc -l
}

# Waits until a window whose name matches $1 exists; prints its id.
wait_window() {
  eventually window_found "$1" && echo "$FOUND"
}

# Whether a window whose name matches $1 is on the screen; sets FOUND to the first one.
window_found() {
  FOUND=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | sed -n 1p || true)
  [ -n "$FOUND" ]
}

# Waits until process $1 has ended.
wait_exit() {
  eventually process_gone "$1"
}

process_gone() {
  ! kill -0 "$1" 2>/dev/null
}

# The value of key $2 in section $1 of settings file $3.
ini_value() {
  awk -v s="[$1]" -v k="$2" '
    /^\[/ { in_s = ($0 == s) }
    in_s && index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }' "$3" | tr -d '\r'
}

# Sets FRAME_X, FRAME_Y, FRAME_W and FRAME_H to the screen place of window $1 with its
# window manager's frame (the window itself where there is none).
frame_of() {
  local id=$1 parent root info
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  for _ in 1 2 3 4 5; do
    parent=$(xwininfo -tree -id "$id" | awk '/Parent window id:/ {print $4}')
    [ "$parent" = "$root" ] && break
    id=$parent
  done
  info=$(xwininfo -id "$id")
  FRAME_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  FRAME_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  FRAME_W=$(awk '/Width:/ {print $2}' <<<"$info")
  FRAME_H=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Sets CLIENT_PLACE to "x,y", the screen place of window $1 itself, inside any frame.
client_place() {
  local info
  info=$(xwininfo -id "$1")
  CLIENT_PLACE="$(awk '/Absolute upper-left X/ {print $4}' <<<"$info"),$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")"
}

# Clicks at a point given relative to window $1.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# "r,g,b" of the screen pixel at $1,$2 in screenshot file $3.
pixel() {
  convert "$3" -crop "1x1+$1+$2" +repage \
    -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:
}

# Sets CLIENT_X and CLIENT_Y to the screen place of window $1's client area (below its menu).
# (xdotool's geometry is off by the frame's offset once a window manager frames the window.)
client_origin() {
  local info
  info=$(xwininfo -id "$1")
  CLIENT_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  CLIENT_Y=$(($(awk '/Absolute upper-left Y/ {print $4}' <<<"$info") + $(awk '/Height:/ {print $2}' <<<"$info") - 449))
}

# The window that has the X input focus (a dialog while one is open).
focus_now() {
  xdotool getwindowfocus 2>/dev/null || echo 0
}

# Waits until the input focus moves away from $1 (a dialog or message box has opened) and sets
# DIALOG to the window that has it now. A window $2, if given, does not count: with no window
# manager the main window has no focus until it is first clicked, and its taking the focus then
# is not a dialog opening.
wait_focus_change() {
  eventually focus_moved "$1" "${2:-}"
}

# Whether the focus is on a window other than $1 and $2; sets DIALOG to it.
focus_moved() {
  local f
  f=$(focus_now)
  [ "$f" != "$1" ] && [ "$f" != "$2" ] && DIALOG=$f
}

# Waits until the dialog that took the focus ($DIALOG) has given it up: it has closed.
wait_dialog_closed() {
  eventually differs "$DIALOG" focus_now
}

# Moves the allowed-error scroll bar of window $1 to 0 (it takes the focus on a click and goes
# to its start on Home) and waits until its thumb stands at the start: the first wrong key then
# opens the error message. Sets CLIENT_X/Y.
allow_no_errors() {
  client_origin "$1"
  xdotool mousemove $((CLIENT_X + 392 + 132)) $((CLIENT_Y + 178)) click 1
  xdotool key Home
  # The thumb's light grey; the darker groove shows there while the thumb stands further on.
  local thumb="246,246,246"
  eventually equals "$thumb" screen_pixel $((CLIENT_X + 392 + 27)) $((CLIENT_Y + 178)) ||
    fail "the allowed errors did not go to 0"
}

# Opens file $2 in window $1 through "Печать из файла" and its dialog. On a loaded machine the
# name field's completion list can come up late and take the Return meant for the dialog, as it
# would from a person typing fast; Return is pressed again, as that person would, while the
# dialog stays open.
open_file() {
  local before
  before=$(focus_now)
  click_at "$1" "$OPENFILE_X" "$MENU_Y"
  wait_focus_change "$before" "$1" || fail "the file dialog did not open"
  xdotool type --delay 5 "$2"
  confirm_file_dialog "$1"
}

# Presses Return in the file dialog ($DIALOG) of window $1, again while the dialog stays open,
# and waits until the window has the keyboard back: keys typed next go to it.
confirm_file_dialog() {
  local i
  xdotool key Return
  for i in $(seq 1 150); do
    [ "$(focus_now)" != "$DIALOG" ] && break
    [ $((i % 30)) = 0 ] && xdotool key Return
    sleep 0.1
  done
  [ "$(focus_now)" != "$DIALOG" ] || fail "the file dialog did not close"
  wait_focus_on "$1" || fail "the window did not take the keyboard back from the file dialog"
}

# Waits until window $1 shows a file run's speed in its caption; fails with $2.
wait_speed_caption() {
  eventually speed_caption "$1" || fail "$2: $(xdotool getwindowname "$1")"
}

speed_caption() {
  case "$(xdotool getwindowname "$1")" in
    "Вы набирали текст со скоростью: "*" симв/мин.") return 0 ;;
  esac
  return 1
}

# The keys of the Russian ЙЦУКЕН layout, by the names of the US keys in the same places.
declare -A RU_KEY=(
  [й]=q [ц]=w [у]=e [к]=r [е]=t [н]=y [г]=u [ш]=i [щ]=o [з]=p [х]=bracketleft [ъ]=bracketright
  [ф]=a [ы]=s [в]=d [а]=f [п]=g [р]=h [о]=j [л]=k [д]=l [ж]=semicolon [э]=apostrophe
  [я]=z [ч]=x [с]=c [м]=v [и]=b [т]=n [ь]=m [б]=comma [ю]=period [ё]=grave
  [" "]=space [.]=slash [-]=minus
)

# Types the Russian text $1 with physical keys in the Russian group (which stays locked), with
# the lock_group tool given to setup_e2e.
type_russian() {
  local text=$1 i c keys=()
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    [ -n "${RU_KEY[$c]:-}" ] || fail "no key for '$c'"
    keys+=("key ${RU_KEY[$c]}" "usleep 3000")
  done
  "$lock_group" 1
  xte "${keys[@]}"
}

# Whether the accessibility bus's launcher has its name on the session bus (asked without
# starting one).
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep 'boolean true' >/dev/null
}

# A session bus of the test's own with the accessibility bus on it, as a desktop with a screen
# reader has. No speech-dispatcher is reached unless the test starts its own.
start_atspi() {
  local bus
  export SPEECHD_ADDRESS="unix_socket:$work/no-speech-dispatcher"
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
  kill_at_exit "${bus##*$'\n'}"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  kill_at_exit $!
  eventually a11y_bus_up || fail "no accessibility bus"
}

# Starts a PulseAudio server in a folder of its own with a null sink "test", playing to no
# device, and points the program at it; waits until it takes clients. The sink does not rewind:
# its monitor would lose the start of a sound put in by a rewind, which a sound card plays.
# (Run as root, the server only warns.)
start_sound_server() {
  local dir="$work/pulse" i
  rm -rf "$dir"
  mkdir -p "$dir/home"
  export PULSE_SERVER="unix:$dir/socket"
  env -u DISPLAY HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_RUNTIME_DIR="$dir" \
    PULSE_RUNTIME_PATH="$dir/runtime" PULSE_STATE_PATH="$dir/state" \
    DBUS_SESSION_BUS_ADDRESS=disabled: \
    pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    --disallow-module-loading --log-target=stderr \
    -L "module-null-sink sink_name=test norewinds=1" \
    -L "module-native-protocol-unix socket=$dir/socket auth-anonymous=1" \
    >"$work/pulseaudio.log" 2>&1 &
  kill_at_exit $!
  for i in $(seq 1 100); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  cat "$work/pulseaudio.log" >&2
  fail "the sound server did not start"
}
