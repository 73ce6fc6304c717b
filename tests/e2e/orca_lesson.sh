#!/usr/bin/env bash
# End to end: lesson 1 done as a blind learner does it, with Orca speaking through
# speech-dispatcher and espeak-ng. The speech plays into a sound server of the test's own with
# a null sink, no sound card; speech-dispatcher's log records each message it was given, and
# whether it was spoken to its end or stopped. Where Orca or the speech cannot run, the test
# says why and is skipped (exit 77). With KEEP=FOLDER a failing run leaves its logs there.
#   usage: orca_lesson.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL PATH_TO_LOCK_GROUP_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

SKIP=77

skip() {
  echo "SKIPPED: $*"
  exit "$SKIP"
}

for tool in orca speech-dispatcher spd-say pulseaudio /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] || skip "speech-dispatcher has no espeak-ng module"
/usr/bin/python3 -c 'import pyatspi, speechd' 2>/dev/null || skip "Orca's Python modules are missing"

setup_e2e "$@"

# The sound clients neither start a server of their own nor leave a cookie in the home folder.
printf 'autospawn = no\n' >"$work/client.conf"
export PULSE_CLIENTCONFIG="$work/client.conf" PULSE_COOKIE="$work/cookie"

SPEECH_LOG="$work/speech/log/speech-dispatcher.log"

# speech-dispatcher in a folder of its own, speaking Russian with espeak-ng into the sound
# server; its log (level 5) holds every message and its end. Skips the test when it cannot
# say a word to its end.
start_speech() {
  local dir="$work/speech"
  mkdir -p "$dir/conf/modules" "$dir/log" "$dir/run"
  cat >"$dir/conf/speechd.conf" <<EOF
LogLevel 5
LogDir "$dir/log"
AudioOutputMethod "pulse"
AudioPulseServer "$PULSE_SERVER"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
EOF
  cp /etc/speech-dispatcher/modules/espeak-ng.conf "$dir/conf/modules/"
  export SPEECHD_ADDRESS="unix_socket:$dir/socket"
  HOME="$dir" XDG_RUNTIME_DIR="$dir/run" speech-dispatcher --run-single --timeout 0 \
    --config-dir "$dir/conf" --socket-path "$dir/socket" --pid-file "$dir/pid" \
    --log-level 5 --log-dir "$dir/log" >"$dir/out.log" 2>&1 &
  kill_at_exit $!
  eventually test -S "$dir/socket" || skip "speech-dispatcher did not start: $(tail -3 "$dir/out.log")"
  timeout 30 spd-say --wait -l ru "проверка" >/dev/null 2>&1 || skip "speech-dispatcher cannot speak"
  eventually spoken_whole "проверка" || skip "espeak-ng did not say a word to its end"
}

# Orca with settings of the test's own (its defaults), its debug log beside; waits until it
# speaks. Orca runs once a user, and the test never stops one already reading to someone.
start_orca() {
  local dir="$work/orca" before
  pgrep -u "$(id -u)" -x orca >/dev/null && skip "Orca already runs for this user"
  mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/run"
  chmod 700 "$dir/run"
  before=$(messages_said)
  HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
    XDG_RUNTIME_DIR="$dir/run" GSETTINGS_BACKEND=memory \
    orca --debug-file="$dir/debug.log" >"$dir/out.log" 2>&1 &
  kill_at_exit $!
  eventually 60 said_after "$before" . || skip "Orca did not speak: $(tail -3 "$dir/out.log")"
}

# The messages speech-dispatcher was given to say, one a line (the lines of one joined), each
# after "+" when it was spoken to its end, "-" when it was stopped or is still being said.
SPOKEN_AWK='
  function flush(mark) { if (have) print mark " " text; have = 0 }
  function take(line) {
    gsub(/<mark name="[^"]*"\/>/, "", line)
    if (sub(/<\/speak>\|.*/, "", line)) open = 0
    text = text (text == "" ? "" : " ") line
  }
  open { take($0); next }
  /Command sent to output module: \|<speak>/ {
    flush("-")
    line = $0
    sub(/.*\|<speak>/, "", line)
    text = ""
    have = 1
    open = 1
    take(line)
    next
  }
  /INDEX MARK: __spd_end/ { flush("+") }
  /INDEX MARK: __spd_stopped/ { flush("-") }
  END { flush("-") }'

spoken() {
  awk "$SPOKEN_AWK" "$SPEECH_LOG"
}

# Fails with $1, showing the last of what was said.
fail_heard() {
  echo "the speech's last messages:" >&2
  spoken | tail -n 40 >&2
  [ -n "${KEEP:-}" ] && cp -r "$work" "$KEEP"
  fail "$1"
}

# Whether a message that is $1 was spoken to its end.
spoken_whole() {
  spoken | grep -Fx "+ $1" >/dev/null
}

# The number of messages given to the speech so far.
messages_said() {
  spoken | wc -l
}

# Whether a message after the first $1 was given to the speech whose text matches the
# extended regular expression $2 (spoken whole or not).
said_after() {
  spoken | tail -n +$(($1 + 1)) | cut -c3- | grep -E -- "$2" >/dev/null
}

# Whether a message after the first $1 matching $2 was spoken to its end.
spoken_whole_after() {
  spoken | tail -n +$(($1 + 1)) | grep -E -- "^\+ $2" >/dev/null
}

# Whether a message matching $1 was spoken to its end.
spoken_whole_like() {
  spoken | grep -E -- "^\+ ($1)" >/dev/null
}

# The names the program gives the characters of lesson 1.
declare -A NAME=([ф]=эф [ы]=ы [в]=вэ [а]=а [о]=о [л]=эль [д]=дэ [ж]=жэ [" "]=пробел)

# xte's commands for the Russian keys of text $1, a key every 300 ms: 200 characters a minute.
keys_of() {
  local i
  KEYS=()
  for ((i = 0; i < ${#1}; i++)); do
    KEYS+=("key ${RU_KEY[${1:i:1}]}" "usleep 300000")
  done
}

# Types text $1 at 200 characters a minute in the Russian layout.
type_at_200() {
  keys_of "$1"
  xte "${KEYS[@]}"
}

# Lesson 1 done with three wrong keys, Caps Lock on once and the layout switched once; what the
# learner hears is checked in the speech log. The first keys wait for what they make said; the
# rest come at 200 characters a minute, and every wrong key's message is still spoken whole.
a_blind_learner_does_lesson_one() {
  start_wm openbox  # Orca follows the active window, which a window manager makes
  start_sound_server
  start_atspi
  start_speech
  start_orca
  no_history
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=Vera.\n[Vera.]\nLesson=1\nSpeedSetings=1\nErrorSetings=30\n' >"$ini"
  local text win i before c wrong
  text=$("$lesson_text" 1)
  start_app
  win=$(wait_window "Vera------->урок:1") || fail "no window"
  wait_focus_on "$win" || fail "the window has not the keyboard"
  eventually said_after 0 "${text:0:7}" || fail_heard "the lesson's text is not read"
  "$lock_group" 1 || fail "no group lock"
  # Each right key: the character after it is said.
  for i in 0 1 2 3 4 5 6 7; do
    before=$(messages_said)
    type_at_200 "${text:i:1}"
    c=${text:i+1:1}
    eventually spoken_whole_after "$before" "(.* )?${NAME[$c]}\.?$" ||
      fail_heard "after key $((i + 1)) the next character, ${NAME[$c]}, is not said"
  done
  # Three wrong keys, Caps Lock on for one letter, the US layout for one key, at 200 a minute.
  local at=8
  for wrong in 20 40 60; do
    type_at_200 "${text:at:wrong-at}"
    c=${text:wrong:1}
    if [ "$c" = ы ]; then type_at_200 ф; else type_at_200 ы; fi
    at=$wrong
  done
  type_at_200 "${text:at:100-at}"
  xte "key Caps_Lock" "usleep 300000" "key ${RU_KEY[${text:100:1}]}" "usleep 300000" \
    "key Caps_Lock" "usleep 300000"
  type_at_200 "${text:100:40}"
  "$lock_group" 0 || fail "no group lock"
  xte "key ${RU_KEY[${text:140:1}]}" "usleep 300000"
  "$lock_group" 1 || fail "no group lock"
  type_at_200 "${text:140}"
  wait_box_named "Хорошо" || fail_heard "the lesson was not passed"
  # Each wrong key's message, whole, with the cause where there is one; then the judgement.
  for wrong in 20 40 60; do
    eventually spoken_whole_like ".*нужно ${NAME[${text:wrong:1}]}([,.]|$)" ||
      fail_heard "the wrong key at $wrong: 'нужно ${NAME[${text:wrong:1}]}' is not spoken whole"
  done
  eventually spoken_whole_like ".*нужно ${NAME[${text:100:1}]}, включён Caps Lock" ||
    fail_heard "the letter in Caps Lock: its message and cause are not spoken whole"
  eventually spoken_whole_like ".*нужно ${NAME[${text:140:1}]}, русская раскладка выключена" ||
    fail_heard "the key in the US layout: its message and cause are not spoken whole"
  eventually spoken_whole_like "Поздравляю вы продвинулись на следующий уровень\. Ваша скорость \
печати составила: [0-9]+(,[0-9])? симв/мин\. Процент ошибок составил: [0-9]+(,[0-9])?%" ||
    fail_heard "the judgement is not said"
  # Once the box is closed, the next lesson is read.
  before=$(messages_said)
  xte 'key Return'
  local next
  next=$("$lesson_text" 2)
  eventually said_after "$before" "${next:0:20}" || fail_heard "the next lesson is not read"
  spoken >"$work/heard.txt"
  if [ -n "${TAPPALUNDO_SCREENSHOTS:-}" ]; then
    cp "$work/heard.txt" "$TAPPALUNDO_SCREENSHOTS/orca_heard.txt"
    grep -a -E 'Command sent to output module: \|<speak>|INDEX MARK: __spd_(end|stopped)' \
      "$SPEECH_LOG" >"$TAPPALUNDO_SCREENSHOTS/orca_speech_log.txt" || true
  fi
  return 0
}

run a_blind_learner_does_lesson_one
finish_e2e
