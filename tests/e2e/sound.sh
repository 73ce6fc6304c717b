#!/usr/bin/env bash
# End to end: the beeps of wrong keys, heard. A PulseAudio server of the test's own plays into
# a null sink whose monitor parec records; tones.py counts the tones in the recording. Without
# a sound server the X bell rings instead, seen by bell_watch.
#   usage: sound.sh PATH_TO_PROGRAM PATH_TO_LESSON_TEXT_TOOL PATH_TO_LOCK_GROUP_TOOL PATH_TO_BELL_WATCH
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
setup_e2e "$@"
bell_watch=$4
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

# The sound clients neither start a server of their own nor leave a cookie in the home folder.
printf 'autospawn = no\n' > "$work/client.conf"
export PULSE_CLIENTCONFIG="$work/client.conf" PULSE_COOKIE="$work/cookie"

TEXT=$(printf 'aaaa %.0s' $(seq 1 40))  # 200 characters: 40 wrong keys are allowed
WRONG=x
RIGHT=a

# Records what the sink plays into $work/sound.raw, and waits until the recording runs.
start_recording() {
  rm -f "$work/sound.raw"
  parec -d test.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
    >"$work/sound.raw" 2>>"$work/parec.log" &
  kill_at_exit $!
  eventually test -s "$work/sound.raw" || fail "nothing is recorded"
}

# "ONSETS BEEPS QUIET_SECONDS" of the recording so far.
tones() {
  python3 "$here/tones.py" "$work/sound.raw"
}

# Whether the recording holds $1 tones heard one after another that add up to $2 beeps, and a
# second of quiet after them: the sound of the last key has come, and nothing after it.
recording_holds() {
  local onsets beeps quiet
  read -r onsets beeps quiet < <(tones)
  [ "$onsets" = "$1" ] && [ "$beeps" = "$2" ] && [ "${quiet%.*}" -ge 1 ]
}

# Waits until the recording holds $1 tones adding up to $2 beeps; fails with $3.
wait_tones() {
  eventually 30 recording_holds "$1" "$2" || fail "$3: onsets, beeps, quiet: $(tones)"
}

# The program with a file open in the US layout, keys typed into it.
start_typing() {
  printf '[ROOT]\nfirst=1\n' > "$ini"
  us_ru_keyboard
  printf '%s' "$TEXT" > "$work/text.txt"
  start_app
  local win
  win=$(wait_window "TAPPALUNDO 1.0") || fail "no window"
  client_origin "$win"
  open_file "$win" "$work/text.txt"
  "$lock_group" 0
}

# The first sound of the program, one after a long quiet, and each of wrong keys spaced a
# second apart, are heard as tones of their own; a right key makes none.
each_wrong_key_is_heard() {
  start_sound_server
  start_recording
  start_typing
  keys_handled || fail "the keys typed were not handled"
  wait_tones 0 0 "a sound with no wrong key"
  xte "key $WRONG"
  wait_tones 1 1 "the first wrong key"
  local n
  for n in 2 3 4 5; do
    xte "key $WRONG"
    wait_tones "$n" "$n" "wrong key $n, a second after the last sound"
  done
  sleep 3  # longer than the sound server waits by default before it plays
  xte "key $WRONG"
  wait_tones 6 6 "a wrong key after a quiet"
  xte "key $RIGHT"
  keys_handled || fail "the right key was not handled"
  xte "key $WRONG"
  wait_tones 7 7 "a right key and a wrong one"
}

# Four wrong keys 150 ms apart are four beeps, and so are four typed at once: the beeps of keys
# that come faster than they sound (or that a slow machine takes together) run into one another,
# but none is lost.
a_burst_of_wrong_keys_is_heard_whole() {
  start_sound_server
  start_recording
  start_typing
  keys_handled || fail "the keys typed were not handled"
  xte "key $WRONG" 'usleep 150000' "key $WRONG" 'usleep 150000' "key $WRONG" 'usleep 150000' \
    "key $WRONG"
  eventually 30 burst_recorded 1 4 4 || fail "keys 150 ms apart: onsets, beeps, quiet: $(tones)"
  xte "key $WRONG" "key $WRONG" "key $WRONG" "key $WRONG"
  eventually 30 burst_recorded 2 8 8 || fail "keys at once: onsets, beeps, quiet: $(tones)"
}

# Whether the recording holds $1 to $2 tones adding up to $3 beeps, and a second of quiet after
# them.
burst_recorded() {
  local onsets beeps quiet
  read -r onsets beeps quiet < <(tones)
  [ "$onsets" -ge "$1" ] && [ "$onsets" -le "$2" ] && [ "$beeps" = "$3" ] && [ "${quiet%.*}" -ge 1 ]
}

# With no sound server a wrong key rings the X bell, each time, and the program goes on.
no_sound_server_rings_the_bell() {
  export PULSE_SERVER="unix:$work/no-server"
  "$bell_watch" >"$work/bells.log" 2>&1 &
  kill_at_exit $!
  eventually grep -x ready "$work/bells.log" >/dev/null || fail "the bell is not watched"
  start_typing
  xte "key $WRONG"
  eventually bells_rung 1 || fail "no bell for the first wrong key: $(cat "$work/bells.log")"
  xte "key $WRONG"
  eventually bells_rung 2 || fail "no bell for the second wrong key: $(cat "$work/bells.log")"
  keys_handled || fail "the program stopped taking keys"
  kill -0 "$pid" || fail "the program ended"
}

# Whether $1 error bells have been rung.
bells_rung() {
  [ "$(grep -c -x TAPPALUNDO_ERROR "$work/bells.log" || true)" = "$1" ]
}

run each_wrong_key_is_heard
run a_burst_of_wrong_keys_is_heard_whole
run no_sound_server_rings_the_bell
finish_e2e
