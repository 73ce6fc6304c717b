#!/usr/bin/env bash
# End to end: a desktop whose font is larger than the common 9 pt (a KDE desktop's font, which
# Qt reads from kdeglobals) enlarges the about box and the statistics window in proportion; the
# main window keeps its size. With the common font nothing is enlarged.
#   usage: desktop_font.sh PATH_TO_PROGRAM [PATH_TO_LESSON_TEXT_TOOL PATH_TO_LOCK_GROUP_TOOL]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export E2E_SCREEN=1920x1200  # room for the statistics window grown
source "$here/lib.sh"
setup_e2e "$@"

# Whether window $1 is $2 pixels wide and $3 high.
sized() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  [ "$WIDTH" = "$2" ] && [ "$HEIGHT" = "$3" ]
}

# With the desktop's font $1 (as kdeglobals names it), the about box is $2 x $3 and the
# statistics window $4 wide.
windows_follow_the_font() {
  printf '[ROOT]\nfirst=1\nintAllUser=1\nTop=0\nLeft=0\nDefault=Anna.\n[Anna.]\nLesson=5\n' > "$ini"
  rm -rf "$work/config" && mkdir -p "$work/config"
  printf '%s\n' '[General]' "font=$1" > "$work/config/kdeglobals"
  export XDG_CONFIG_HOME=$work/config XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 \
    KDE_FULL_SESSION=true
  start_app
  local win about stats
  win=$(wait_window "Anna") || fail "no window"
  sized "$win" 729 469 || fail "the main window is ${WIDTH}x$HEIGHT"
  # Without a window manager the focus follows the pointer.
  xdotool mousemove --window "$win" 300 100
  xdotool key F1
  about=$(wait_window "^About$") || fail "no about box"
  eventually sized "$about" "$2" "$3" || fail "the about box is ${WIDTH}x$HEIGHT, not $2x$3"
  xdotool key Return
  eventually not window_found "^About$" || fail "the about box did not close"
  xdotool mousemove --window "$win" 300 100
  xdotool key F2
  stats=$(wait_window "^Статистика$") || fail "no statistics window"
  eventually sized "$stats" "$4" "$5" || fail "the statistics window is ${WIDTH}x$HEIGHT"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
}

# 9 pt at 96 dpi, 12 px: the size Qt takes when no desktop names one.
common_font() { windows_follow_the_font "DejaVu Sans,9,-1,5,50,0,0,0,0,0" 247 140 960 720; }
# 13.5 pt, 18 px: half as large again.
large_font() { windows_follow_the_font "DejaVu Sans,13.5,-1,5,50,0,0,0,0,0" 371 210 1440 1080; }

run common_font
run large_font
finish_e2e
