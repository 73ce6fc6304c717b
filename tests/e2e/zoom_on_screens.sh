#!/usr/bin/env bash
# End to end: a zoom too large for the screen (E2E_SCREEN, "1280x1024" unless given) is held to
# the largest step at which the framed window lies within it, under twm's title bar and borders.
#   usage: zoom_on_screens.sh PATH_TO_PROGRAM [PATH_TO_LESSON_TEXT_TOOL PATH_TO_LOCK_GROUP_TOOL]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export E2E_SCREEN=${E2E_SCREEN:-1280x1024}
source "$here/lib.sh"
setup_e2e "$@"
screen_w=${E2E_SCREEN%x*}
screen_h=${E2E_SCREEN#*x}

# Whether window $1 with its frame lies wholly within the screen (FRAME_* are left set).
framed_within_screen() {
  frame_of "$1"
  [ "$FRAME_X" -ge 0 ] && [ "$FRAME_Y" -ge 0 ] &&
    [ $((FRAME_X + FRAME_W)) -le "$screen_w" ] && [ $((FRAME_Y + FRAME_H)) -le "$screen_h" ]
}

# Kept at 300 %, the window opens as large as the screen lets it, larger than at 100 %, wholly
# on the screen, and 300 % stays kept for a larger screen; the statistics window opened from it
# lies on the screen as well.
a_kept_300_percent_fits_the_screen() {
  printf '[ROOT]\nfirst=1\nintAllUser=1\nZoom=300\nTop=0\nLeft=0\nDefault=Anna.\n[Anna.]\nLesson=5\n' > "$ini"
  start_wm twm
  start_app
  local win
  win=$(wait_window "Anna") || fail "no window"
  eventually framed_within_screen "$win" ||
    fail "the window's frame ${FRAME_W}x${FRAME_H} at $FRAME_X,$FRAME_Y leaves the $E2E_SCREEN screen"
  [ "$FRAME_W" -gt $((729 * 125 / 100)) ] || fail "the window is ${FRAME_W} wide: not zoomed"
  sleep 0.5
  import -window root "$work/zoom300-$E2E_SCREEN.png"
  [ -n "${TAPPALUNDO_SCREENSHOTS:-}" ] && cp "$work/zoom300-$E2E_SCREEN.png" "$TAPPALUNDO_SCREENSHOTS/"
  # The statistics window follows the zoom, and lies within the screen too.
  local stats
  # twm gives the focus to the window under the pointer: its middle, the text area.
  move_pointer $((FRAME_X + FRAME_W / 2)) $((FRAME_Y + FRAME_H / 2)) || fail "the pointer did not move"
  wait_focus_on "$win" || fail "the window has not the focus"
  xte 'key F2'
  stats=$(wait_window "^Статистика$") || fail "no statistics window"
  eventually framed_within_screen "$stats" ||
    fail "the statistics window's frame ${FRAME_W}x${FRAME_H} at $FRAME_X,$FRAME_Y leaves the $E2E_SCREEN screen"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
  [ "$(ini_value ROOT Zoom "$ini")" = 300 ] || fail "Zoom=$(ini_value ROOT Zoom "$ini")"
}

run a_kept_300_percent_fits_the_screen
finish_e2e
