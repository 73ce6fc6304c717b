#!/usr/bin/env bash
# End to end: the interface in the learner's language. Under en_US.UTF-8 and uk_UA.UTF-8 the
# help, the window's caption, a passed lesson's box and the statistics window are in that
# language; under ru_RU.UTF-8, C and a language without a translation (de_DE.UTF-8) the help
# is the Russian one, byte for byte.
#   usage: languages.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL [LOCK_GROUP_TOOL]
# With E2E_PICTURES=DIR the main window, the passed lesson's box over it and the statistics
# window are saved as DIR/language-{main-window,passed,statistics}-{en,uk}.png (the Russian
# ones are the README's other pictures).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
setup_e2e "$@"

KEY="Vera."

help_in() {  # LANG value
  LANG=$1 "$work/tappalundo" --help
}

the_help_follows_the_locale() {
  local russian
  russian=$(help_in ru_RU.UTF-8)
  [ "${russian%%$'\n'*}" = "Использование: $work/tappalundo [ПАРАМЕТР]" ] || fail "ru: ${russian%%$'\n'*}"
  local locale
  for locale in C de_DE.UTF-8 C.UTF-8; do
    [ "$(help_in "$locale")" = "$russian" ] || fail "$locale: not the Russian help"
  done
  local english ukrainian
  english=$(help_in en_US.UTF-8)
  ukrainian=$(help_in uk_UA.UTF-8)
  [ "${english%%$'\n'*}" = "Usage: $work/tappalundo [OPTION]" ] || fail "en: ${english%%$'\n'*}"
  [ "${ukrainian%%$'\n'*}" = "Використання: $work/tappalundo [ПАРАМЕТР]" ] ||
    fail "uk: ${ukrainian%%$'\n'*}"
  # LANGUAGE comes first, but not under C; an unknown option is told in the language too.
  [ "$(LANG=ru_RU.UTF-8 LANGUAGE=en "$work/tappalundo" --help)" = "$english" ] || fail "LANGUAGE=en"
  [ "$(LANG=C LANGUAGE=uk "$work/tappalundo" --help)" = "$russian" ] || fail "LANGUAGE under C"
  local told
  told=$(LANG=uk_UA.UTF-8 "$work/tappalundo" --no-such-option 2>&1 >/dev/null || true)
  [ "${told%%$'\n'*}" = "Невідомий параметр: --no-such-option" ] || fail "uk error: $told"
}

# The window of the screen's part $1 (a window id) saved as $2 when pictures are asked for.
picture() {
  [ -n "${E2E_PICTURES:-}" ] && [ "$CODE" != ru ] || return 0
  mkdir -p "$E2E_PICTURES"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$E2E_PICTURES/$2"
}

# Lesson 1 typed and passed, and the statistics window opened, under locale $1 ($2: the code),
# with the caption, the box and the statistics window named in that language ($3, $4, $5).
a_lesson_and_the_statistics_in() {
  local locale=$1 code=$2 caption=$3 good=$4 statistics=$5 win text
  CODE=$code
  export LANG=$locale
  no_history
  us_ru_keyboard
  printf '[ROOT]\nfirst=1\nintAllUser=1\nTop=0\nLeft=0\nDefault=%s\n[%s]\nLesson=1\nSpeedSetings=1\nErrorSetings=30\n' \
    "$KEY" "$KEY" > "$ini"
  start_app
  win=$(wait_window "^Vera------->$caption:1\$") || fail "no window captioned in $code"
  xdotool mousemove --window "$win" 300 100
  sleep 1
  picture "$win" "language-main-window-$code.png"
  text=$("$lesson_text" 1)
  # Typed at a learner's pace when the box is pictured, so that its speed is one.
  xdotool type --delay "$([ -n "${E2E_PICTURES:-}" ] && echo 130 || echo 12)" "$text"
  wait_box_named "^$good\$" || fail "no \"$good\" box"
  sleep 0.5
  picture "$win" "language-passed-$code.png"
  xdotool key Return
  wait_dialog_closed || fail "the box did not close"
  xdotool key F2
  local stats
  stats=$(wait_window "^$statistics\$") || fail "F2 opened no \"$statistics\" window"
  sleep 1
  picture "$stats" "language-statistics-$code.png"
  kill -TERM "$pid"
  wait_exit "$pid" || fail "no exit"
}

english_lesson_and_statistics() {
  a_lesson_and_the_statistics_in en_US.UTF-8 en lesson Good Statistics
}

ukrainian_lesson_and_statistics() {
  a_lesson_and_the_statistics_in uk_UA.UTF-8 uk урок Добре Статистика
}

russian_lesson_as_ever() {
  a_lesson_and_the_statistics_in ru_RU.UTF-8 ru урок Хорошо Статистика
}

run the_help_follows_the_locale
run english_lesson_and_statistics
run ukrainian_lesson_and_statistics
run russian_lesson_as_ever
finish_e2e
