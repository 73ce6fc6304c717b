#!/usr/bin/env bash
# Measures the real program under Xvfb, beside a bare Qt window, and prints one Markdown table
# of figures and targets: CPU per keystroke on texts of every shape, key-to-screen latency,
# whether the speed shown is true, loading 5 MB texts, start-up and memory, 10,000 profiles, and
# the class server (30 learners sending at once, the teacher's report) on a private cluster.
#   RUNS=N     start-ups of each program (default 15)
#   QUICK=1    fewer keys, starts and loads, shorter time-outs (about half the time)
#   KEYS=N     keys typed per text shape (default 300, quick 100)
#   PAUSE_MS=N pause after each key has reached the screen (default 50: a fast typist's pace;
#              back to back, with 0, the caches stay warm and a key costs less)
#   OFFSCREEN=1  also run the offscreen keystroke micro-benchmark (engine + text area + caps)
# Progress goes to stderr, the table to stdout.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/bootstrap.sh

quick=${QUICK:-0}
if [ "$quick" = 1 ]; then
  runs=${RUNS:-5} keys=${KEYS:-100} loads=1 judges=1 speed_keys=1000
  shape_timeout=20 caption_timeout=30
else
  runs=${RUNS:-15} keys=${KEYS:-300} loads=3 judges=3 speed_keys=3000
  shape_timeout=45 caption_timeout=90
fi
pause_ms=${PAUSE_MS:-50}
shape_timeout=$((shape_timeout + keys * pause_ms / 1000))  # the pauses do not count
key_timeout_ms=2000  # a key not on screen by then times its text shape out
load_timeout=30
pace_ms=3

build="build-bench"
targets=(tappalundo tappalundo-statistics lesson_text bare_window startup_bench key_typist bench_text
  statistics_bench class_bench history_bench)
[ "${OFFSCREEN:-0}" = 1 ] && targets+=(keystroke_bench)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAPPALUNDO_BENCH=ON -DTAPPALUNDO_TESTS=ON \
  >/dev/null
nice -n 10 cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null
typist="$root/$build/bench/key_typist"

source tests/e2e/lib.sh
# Everything runs as on a learner's desktop (characters, not bytes, in the Russian lesson); the
# bench's own figures are sorted, as lib.sh's awk reads them, with a "." whatever the locale.
russian_desktop_locale
sort() { LC_NUMERIC=C command sort "$@"; }
work=$(mktemp -d)
app_pid=""
stop_app() {
  if [ -n "$app_pid" ]; then
    kill -9 "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
  fi
}
trap 'stop_app; stop_x; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_x
load_at_start=$(cut -d' ' -f1-3 /proc/loadavg)

note() { echo "bench: $*" >&2; }

# Menu items and the left Shift key cap, in window coordinates (the menu bar lies above the
# 729 x 449 client area; the cap's face turns grey while the key is down).
OPENFILE_X=60 STOP_X=320 MENU_Y=9
SHIFT_CAP_IN_CLIENT_Y=356 SUNK=128,128,128
POINTER=360,100  # over the text area, which takes no clicks and shows no tooltip

# --- The texts and the settings files ---------------------------------------------------------

texts="$work/texts"
mkdir -p "$texts"
"$build/tests/lesson_text" 1 >"$texts/lesson.txt"
make_text() { "$build/bench/bench_text" "$1" "$2" >"$texts/$3.txt"; }
make_text words 1000 p1k
make_text words 10000 p10k
make_text words 100000 p100k
make_text nospace 100000 n100k
make_text words $((5 << 20)) p5m
make_text lines $((5 << 20)) l5m
declare -A shape_name=(
  [lesson]="lesson 1 (~450 chars, ru)" [p1k]="1,000-char paragraph" [p10k]="10,000-char paragraph"
  [p100k]="100,000-char paragraph" [n100k]="100,000 chars, no spaces"
  [p5m]="5 MB, one paragraph" [l5m]="5 MB, 70-char lines"
)

# One program folder per settings file: the settings file lies beside the program.
bench_profile=$'Lesson=1\nSpeedSetings=1\nErrorSetings=20'
make_app() {  # folder, settings text
  mkdir -p "$work/$1"
  cp "$build/tappalundo" "$work/$1/tappalundo"
  printf '%s\n' "$2" >"$work/$1/settings.template"
}
reset_settings() { cp "$work/$1/settings.template" "$work/$1/tappalundo.ini"; }
make_app plain $'[ROOT]\nfirst=1'
make_app one $'[ROOT]\nfirst=1\nintAllUser=1\nDefault=bench.\n[bench.]\n'"$bench_profile"
many_profiles() {
  awk -v n=10000 -v bench="$bench_profile" 'BEGIN {
    printf "[ROOT]\nfirst=1\nintAllUser=%d\nDefault=bench.\n", n
    for (i = 1; i <= n; i++) {
      if (i == n / 2) { printf "[bench.]\n%s\n", bench; continue }
      key = sprintf("user%05d.", i)
      for (k = 0; k < 8; k++) key = key sprintf("%08x", i * 7919 + k * 104729)
      printf "[%s]\nLesson=%d\nSpeedSetings=%d\nErrorSetings=%d\n", key, 4, i % 150, i % 31
      for (l = 1; l <= 3; l++) printf "SpeedLesson%d=%d,%d\nErrorLesson%d=%d,%d\n", l, 60 + i % 200, i % 10, l, i % 20, i % 10
    }
  }'
}
make_app many "$(many_profiles)"
for app in plain one many; do reset_settings "$app"; done

# --- Helpers ----------------------------------------------------------------------------------

# The value of name $1 in a line of name=value pairs $2 ("" when missing).
val() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" <<<"$2"; }
# Arithmetic and comparisons on decimals.
calc() { awk "BEGIN { printf \"%.${2:-2}f\", $1 }" 2>/dev/null || echo "?"; }
met() { awk "BEGIN { exit !($1) }" && echo met || echo "not met"; }
rss_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || true; }
median() { tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# CPU per keystroke of a typist's line.
# The median over batches of keys, where the typist gave one; else the mean over all keys.
cpu_ms() {
  [ "$(val status "$1")" = ok ] || return 1
  local median
  median=$(val cpu_batch_median_ms "$1")
  case $median in "" | -*) calc "$(val cpu_ms_per_key "$1")" 3 ;; *) calc "$median" 3 ;; esac
}
cpu_mean() { [ "$(val status "$1")" = ok ] && echo ", mean $(calc "$(val cpu_ms_per_key "$1")" 3)"; }

rows=()
row() { rows+=("| $1 | $2 | $3 | $4 | $5 |"); }

# Starts the program of folder $1 with a fresh settings file; waits for its window ($WIN, 0
# when none came: what follows then fails and says so in the table).
start_app() {
  reset_settings "$1"
  "$work/$1/tappalundo" 2>>"$work/stderr.log" &
  app_pid=$!
  WIN=$(wait_window "${2:-TAPPALUNDO 1.0}") || { WIN=0; note "no window from $1"; return 0; }
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  SHIFT_CAP="4,$((HEIGHT - 449 + SHIFT_CAP_IN_CLIENT_Y))"
}

# Opens text $1 through "Печать из файла" and times the load; sets LOAD (the typist's line).
open_text() {
  local before
  LOAD="status=error message=no-window"
  [ "$WIN" != 0 ] || return 1
  before=$(focus_now)
  click_at "$WIN" "$OPENFILE_X" "$MENU_Y"
  wait_focus_change "$before" || { LOAD="status=error message=no-dialog"; return 1; }
  sleep 0.3
  xdotool type --delay 5 "$texts/$1.txt"
  sleep 0.3
  LOAD=$(timeout $((load_timeout + 30)) "$typist" load --window "$WIN" --probe "$SHIFT_CAP" \
    --sunk "$SUNK" --pointer "$POINTER" --deadline "$load_timeout" || true)
}

# Types KEYS keys of text $1 one by one; sets TYPED (the typist's line).
type_text() {  # text, group, extra typist options...
  local text=$1 group=$2
  shift 2
  TYPED=$(timeout $((shape_timeout + 60)) "$typist" type --window "$WIN" --text "$texts/$text.txt" \
    --group "$group" --pid "$app_pid" --pointer "$POINTER" --key-timeout "$key_timeout_ms" \
    --deadline "$shape_timeout" --pause "$pause_ms" "$@" || true)
  [ -n "$TYPED" ] || TYPED="status=timeout"
}

# What stopped a typing run that did not finish ("" for one that did).
typing_timeout() {
  local n
  n=$(val keys "$1")
  case $(val status "$1"),$(val reason "$1") in
    ok,*) ;;
    error,*) echo "error (${1#*message=})" ;;
    *,key) echo "timeout (a key not on screen within $((key_timeout_ms / 1000)) s, after ${n:-0} keys)" ;;
    *,deadline) echo "timeout (${n:-0} keys in ${shape_timeout} s)" ;;
    *,load) echo "timeout (the text did not load within ${load_timeout} s)" ;;
    *) echo "timeout" ;;
  esac
}

# --- Start-up and memory ----------------------------------------------------------------------

note "start-up: $runs starts each of the bare window and the program with 0, 1 and 10,000 profiles"
startup=$("$build/bench/startup_bench" "$runs" "bare=$build/bench/bare_window" \
  "plain=$work/plain/tappalundo" "one=$work/one/tappalundo" "many=$work/many/tappalundo")
startup_of() { sed -n "/^name=$1 /p" <<<"$startup"; }
for app in plain one many; do reset_settings "$app"; done

# --- Keystrokes on the lesson, beside the bare window -----------------------------------------

# The program and the bare window (which repaints one cell a key) type the same keys in turn,
# $cpu_rounds times each, so that the machine's load weighs on both alike; the medians are
# compared.
declare -A cpu
cpu_rounds=${CPU_ROUNDS:-3}
lesson_length=$(wc -m <"$texts/lesson.txt")
lesson_keys=$((keys < lesson_length ? keys : lesson_length - 1))
shape_name[lesson]="lesson 1 ($lesson_length chars, ru group)"
shape_name[bare]="lesson 1, typed into the bare window (the floor)"
lesson_cpus="" bare_cpus=""
for round in $(seq 1 "$cpu_rounds"); do
  note "lesson 1, round $round of $cpu_rounds: $lesson_keys keys in the ru group"
  start_app one "урок:1"
  type_text lesson 1 --keys "$lesson_keys"
  stop_app
  cpu[lesson]=$TYPED
  lesson_cpus+=" $(cpu_ms "$TYPED" || true)"
  note "bare window, round $round of $cpu_rounds: the same keys"
  "$build/bench/bare_window" 2>>"$work/stderr.log" &
  app_pid=$!
  WIN=$(wait_window "^bare$") || WIN=0
  type_text lesson 1 --keys "$lesson_keys"
  stop_app
  cpu[bare]=$TYPED
  bare_cpus+=" $(cpu_ms "$TYPED" || true)"
done
lesson_cpu_median=$(median <<<"$lesson_cpus")
bare_cpu_median=$(median <<<"$bare_cpus")

# --- Loading and typing the file texts --------------------------------------------------------

declare -A load_ms load_rss
for shape in p1k p10k p100k n100k p5m l5m; do
  times="" memories=""
  tries=1
  case $shape in *5m) tries=$loads ;; esac
  for try in $(seq 1 "$tries"); do
    note "$shape: load $try of $tries"
    start_app plain
    open_text "$shape" || true
    if [ "$(val status "$LOAD")" = ok ]; then
      times+=" $(val load_ms "$LOAD")"
      memories+=" $(rss_mib "$app_pid")"
    fi
    [ "$try" = "$tries" ] || stop_app
  done
  load_ms[$shape]=$(median <<<"$times")
  load_rss[$shape]=$(median <<<"$memories")
  if [ -n "${load_ms[$shape]:-}" ]; then
    note "$shape: $keys keys"
    type_text "$shape" 0 --keys "$keys"
  elif [ "$(val status "$LOAD")" = error ]; then
    TYPED=$LOAD
  else
    TYPED="status=timeout reason=load keys=0"
  fi
  stop_app
  cpu[$shape]=$TYPED
done

# --- The speed shown --------------------------------------------------------------------------

note "speed: $speed_keys keys at $pace_ms ms a key on the 100,000-char paragraph, then STOP"
start_app plain
open_text p100k || true
[ "$WIN" = 0 ] || click_at "$WIN" "$STOP_X" "$MENU_Y"  # ends the run the load's probe key began
sleep 0.5
PACED=$(timeout $((caption_timeout + 60)) "$typist" pace --window "$WIN" --text "$texts/p100k.txt" \
  --keys "$speed_keys" --pace "$pace_ms" --pointer "$POINTER" --click "$STOP_X,$MENU_Y" \
  --caption-timeout "$caption_timeout" || true)
stop_app

# --- Judging a lesson with one and with 10,000 profiles ---------------------------------------

declare -A judge_ms
declare -A profiles=([one]="1 profile" [many]="10,000 profiles")
for app in one many; do
  maps=""
  for try in $(seq 1 "$judges"); do
    note "judging with ${profiles[$app]}: run $try of $judges"
    start_app "$app" "урок:1"
    type_text lesson 1 --last-map --key-timeout 10000 --pause 0
    if [ "$(val status "$TYPED")" = ok ] && [ "${TYPED#*map_name=}" = "Хорошо" ]; then
      maps+=" $(val map_ms "$TYPED")"
    else
      note "judging with ${profiles[$app]}: no \"Хорошо\" box: $TYPED"
    fi
    stop_app
  done
  judge_ms[$app]=$(median <<<"$maps")
done

# --- The statistics window over 10,000 runs ---------------------------------------------------

note "statistics: a history of 10,000 runs; the window opened offscreen, then $judges times by F2"
STATISTICS_BENCH_HISTORY="$work/stats.sqlite" "$build/bench/statistics_bench" \
  >"$work/statistics.txt" 2>>"$work/stderr.log" || true
offscreen_open=$(sed -n 's/^open to first paint.*: first \([0-9.,]*\) ms.*median of the next [0-9]* \([0-9.,]*\) ms.*/first \1 ms, then \2 ms/p' \
  "$work/statistics.txt" | tr , .)
stats_profile=$'\xC0\xED\xED\xE0.5e884898da'  # the profile the history belongs to
make_app stats "[ROOT]"$'\nfirst=1\nintAllUser=1\nDefault='"$stats_profile"$'\n['"$stats_profile"$']\n'"$bench_profile"
stats_maps="" stats_paints=""
for try in $(seq 1 "$judges"); do
  cp "$work/stats.sqlite" "$work/stats/tappalundo.sqlite"
  start_app stats "урок:1"
  OPENED=$("$typist" open --window "$WIN" --key F2 --pointer "$POINTER" --deadline 30 || true)
  if [ "$(val status "$OPENED")" = ok ] && [ "${OPENED#*name=}" = "Статистика" ]; then
    stats_maps+=" $(val map_ms "$OPENED")"
    stats_paints+=" $(val painted_ms "$OPENED")"
  else
    note "statistics: no window: $OPENED"
  fi
  stop_app
done
stats_map=$(median <<<"$stats_maps")
stats_paint=$(median <<<"$stats_paints")

# --- The class server -------------------------------------------------------------------------

note "class server: 30 processes sending 200 runs each at once, then a report over 30,000 runs"
class_figures=$(tests/class/with_cluster.sh sh -c '"$1" "$TAPPALUNDO_TEST_PGHOST"' class_bench \
  "$build/bench/class_bench" 2>>"$work/stderr.log" || true)
class_load=$(sed -n '/^name=load /p' <<<"$class_figures")
class_report=$(sed -n '/^name=report /p' <<<"$class_figures")

# --- The statistics window's questions to the history, at 10,000 and 100,000 runs -------------

declare -A window_queries=()
for size in 10000 100000; do
  note "statistics queries: a history of $size runs (made first: minutes at 100,000)"
  window_queries[$size]=$(HISTORY_BENCH_RUNS=$size HISTORY_BENCH_FILE="$work/history-$size.sqlite" \
    "$build/bench/history_bench" --benchmark_filter='^StatisticsWindowQueries$' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>>"$work/stderr.log" |
    awk '$1 == "StatisticsWindowQueries_median" { print $2 }' || true)
  rm -f "$work/history-$size.sqlite"*
done

# --- The table --------------------------------------------------------------------------------

lesson_cpu=$lesson_cpu_median
for shape in lesson p1k p10k p100k n100k p5m l5m; do
  line=${cpu[$shape]:-status=timeout}
  figure=$(cpu_ms "$line" || typing_timeout "$line")
  [ "$shape" = lesson ] && [ -n "$lesson_cpu_median" ] && figure=$lesson_cpu_median
  case $shape in
    lesson) target="≤ 0.5 ms"; verdict=$( [ -n "$lesson_cpu" ] && met "$figure <= 0.5" || echo timeout) ;;
    p1k | p10k) target="—"; verdict="—" ;;
    *)
      target="≤ 1.2 × lesson"
      if [ -n "$lesson_cpu" ]; then target="≤ $(calc "1.2 * $lesson_cpu" 3) ms (1.2 × lesson)"; fi
      if [ "$(val status "$line")" != ok ] || [ -z "$lesson_cpu" ]; then
        verdict=timeout
      else
        verdict=$(met "$figure <= 1.2 * $lesson_cpu")
        figure+=" ms ($(calc "$figure / $lesson_cpu" 1) × lesson)"
      fi
      ;;
  esac
  [[ $figure =~ ^[0-9.]+$ ]] && figure+=" ms"
  [ "$shape" = lesson ] || figure+=$(cpu_mean "$line" || true)
  row "CPU per correct keystroke, whole process ⁴" "${shape_name[$shape]}" "$figure" "$target" "$verdict"
done
line=${cpu[bare]:-status=timeout}
row "CPU per keystroke, whole process ⁴" "${shape_name[bare]}" \
  "${bare_cpu_median:-$(typing_timeout "$line")}$([ -n "$bare_cpu_median" ] && echo " ms")" "—" "—"
if [ -n "$lesson_cpu_median" ] && [ -n "$bare_cpu_median" ]; then
  row "CPU per keystroke against the bare window ⁴ (medians of $cpu_rounds rounds, turn about)" \
    "lesson 1" "$lesson_cpu_median ms; bare window $bare_cpu_median ms ($(calc "$lesson_cpu_median / $bare_cpu_median" 2) ×)" \
    "≤ 1.2 × bare" "$(met "$lesson_cpu_median <= 1.2 * $bare_cpu_median")"
else
  row "CPU per keystroke against the bare window ⁴" "lesson 1" "timeout" "≤ 1.2 × bare" timeout
fi

for shape in lesson p1k p10k p100k n100k p5m l5m; do
  line=${cpu[$shape]:-status=timeout}
  if [ "$(val status "$line")" = ok ]; then
    figure="median $(calc "$(val median_ms "$line")" 2) ms, p99 $(calc "$(val p99_ms "$line")" 2) ms (max $(calc "$(val max_ms "$line")" 1), $(val keys "$line") keys)"
  else
    figure=$(typing_timeout "$line")
  fi
  case $shape in
    lesson | p5m)
      target="median ≤ 4 ms, p99 ≤ 16.7 ms"
      if [ "$(val status "$line")" = ok ]; then
        verdict=$(met "$(val median_ms "$line") <= 4 && $(val p99_ms "$line") <= 16.7")
      else
        verdict=timeout
      fi
      ;;
    *) target="—" verdict="—" ;;
  esac
  row "key to screen (XTEST press to X Damage)" "${shape_name[$shape]}" "$figure" "$target" "$verdict"
done

caption=${PACED#*caption=}
shown=$(sed -n 's/.*скоростью: \([0-9][0-9.,]*\) симв\/мин\..*/\1/p' <<<"$caption" | tr , .)
if [ "$(val status "$PACED")" = ok ] && [ -n "$shown" ]; then
  computed=$(calc "$(val keys "$PACED") / $(val click_ms "$PACED") * 60000" 1)
  off=$(calc "($shown - $computed) / $computed * 100" 2)
  figure="shown $shown, computed $computed (${off} %)"
  verdict=$(met "$off <= 2 && $off >= -2")
else
  figure="timeout (no speed caption ${caption_timeout} s after STOP)"
  verdict=timeout
fi
row "speed shown after $speed_keys keys at $pace_ms ms a key, then СТОП" "${shape_name[p100k]}" \
  "$figure" "within 2 % of keys / (STOP − first key)" "$verdict"

bare_rss=$(val rss_mib "$(startup_of bare)")
for shape in p5m l5m; do
  if [ -n "${load_ms[$shape]:-}" ]; then
    row "load: Return in the open dialog to an idle window ¹" "${shape_name[$shape]}" \
      "$(calc "${load_ms[$shape]:-}" 0) ms (median of $loads)" "≤ 300 ms" "$(met "${load_ms[$shape]:-} <= 300")"
    row "resident memory with the text loaded" "${shape_name[$shape]}" \
      "${load_rss[$shape]:-} MiB (bare window $bare_rss, +$(calc "${load_rss[$shape]:-} - $bare_rss" 1))" \
      "≤ bare + 30 MiB" "$(met "${load_rss[$shape]:-} - $bare_rss <= 30")"
  else
    row "load: Return in the open dialog to an idle window ¹" "${shape_name[$shape]}" \
      "timeout (${load_timeout} s)" "≤ 300 ms" timeout
  fi
done

if [ "$(val status "$(startup_of bare)")" = ok ] && [ "$(val status "$(startup_of plain)")" = ok ]; then
  bare_ms=$(val median_ms "$(startup_of bare)")
  plain_ms=$(val median_ms "$(startup_of plain)")
  plain_rss=$(val rss_mib "$(startup_of plain)")
  row "start-up to a mapped window (median of $runs, turn about)" "no profile" \
    "$plain_ms ms; bare QLabel window $bare_ms ms ($(calc "$plain_ms / $bare_ms" 2) ×)" \
    "≤ 1.2 × bare" "$(met "$plain_ms <= 1.2 * $bare_ms")"
  row "resident memory after start-up" "no profile" \
    "$plain_rss MiB; bare $bare_rss MiB (+$(calc "$plain_rss - $bare_rss" 1))" \
    "≤ bare + 5 MiB" "$(met "$plain_rss - $bare_rss <= 5")"
else
  row "start-up to a mapped window" "no profile" "timeout" "≤ 1.2 × bare" timeout
fi
if [ "$(val status "$(startup_of one)")" = ok ] && [ "$(val status "$(startup_of many)")" = ok ]; then
  one_ms=$(val median_ms "$(startup_of one)")
  many_ms=$(val median_ms "$(startup_of many)")
  row "start-up to a mapped window, lesson 1 signed in (median of $runs)" "10,000 profiles" \
    "$many_ms ms; one profile $one_ms ms ($(calc "$many_ms / $one_ms" 2) ×)" \
    "≤ 1.3 × one profile" "$(met "$many_ms <= 1.3 * $one_ms")"
else
  row "start-up, lesson 1 signed in" "10,000 profiles" "timeout" "≤ 1.3 × one profile" timeout
fi
if [ -n "${judge_ms[one]:-}" ] && [ -n "${judge_ms[many]:-}" ]; then
  extra=$(calc "${judge_ms[many]:-} - ${judge_ms[one]:-}" 1)
  row "judging a lesson ² (median of $judges)" "10,000 profiles" \
    "+$extra ms (${judge_ms[many]:-} ms; one profile ${judge_ms[one]:-} ms)" "≤ 50 ms" "$(met "$extra <= 50")"
else
  row "judging a lesson ²" "10,000 profiles" "timeout" "≤ 50 ms" timeout
fi

if [ -n "$stats_paint" ]; then
  row "statistics window by F2, module loaded at first opening ³ (median of $judges)" \
    "10,000 runs" "mapped $(calc "$stats_map" 0) ms, drawn $(calc "$stats_paint" 0) ms" "≤ 300 ms" \
    "$(met "$stats_paint <= 300")"
else
  row "statistics window by F2 ³" "10,000 runs" "timeout" "≤ 300 ms" timeout
fi
row "statistics window offscreen, construction to first paint" "10,000 runs" \
  "${offscreen_open:-no figure}" "—" "—"
for size in 10000 100000; do
  figure=${window_queries[$size]:-}
  label=$( [ "$size" = 10000 ] && echo "10,000 runs" || echo "100,000 runs")
  if [ -z "$figure" ]; then
    row "statistics window's questions to the history ⁵" "$label" "no figure" "—" "—"
  elif [ "$size" = 100000 ]; then
    row "statistics window's questions to the history ⁵ (median of 5)" "$label" "$figure ms" \
      "≤ 150 ms" "$(met "$figure <= 150")"
  else
    row "statistics window's questions to the history ⁵ (median of 5)" "$label" "$figure ms" "—" "—"
  fi
done

if [ -n "$class_load" ]; then
  row "class server: 30 learners' processes send 200 runs each at once, one transaction each" \
    "6,000 runs" "$(val ms "$class_load") ms ($(val runs_per_s "$class_load") runs/s); stored $(val stored "$class_load"), distinct $(val distinct "$class_load")" \
    "all 6,000 stored once" "$([ "$(val once "$class_load")" = yes ] && echo met || echo "not met")"
else
  row "class server: 30 learners' processes send 200 runs each at once" "6,000 runs" "no figure" \
    "all 6,000 stored once" "not met"
fi
if [ -n "$class_report" ]; then
  row "class report read by the teacher (median of 5)" "30 learners × 1,000 runs" \
    "median $(val median_ms "$class_report") ms, first $(val first_ms "$class_report") ms" "< 1,000 ms" \
    "$(met "$(val median_ms "$class_report") < 1000")"
else
  row "class report read by the teacher" "30 learners × 1,000 runs" "no figure" "< 1,000 ms" "not met"
fi

cpu_model=$(sed -n '/^model name/{s/^model name[[:space:]]*: //p;q}' /proc/cpuinfo)
echo "TAPPALUNDO benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, ${cpu_model:-unknown CPU}, $(git rev-parse --short HEAD)"
echo "Release build under Xvfb; QUICK=$quick, $keys keys a text shape; load average at the start"
echo "$load_at_start, at the end $(cut -d' ' -f1-3 /proc/loadavg) (other work on the machine makes times noisy)."
echo
echo "| what | text shape | figure | target | met |"
echo "|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "¹ Idle: from the Return key that confirms the file in the open dialog until the dialog and"
echo "its pop-ups are gone and a Shift key pressed then shows its key cap sunk on the screen."
echo "² From the key that finishes lesson 1 to the mapping of the \"Хорошо\" box, with 10,000"
echo "profiles in the settings file, minus the same with one profile."
echo "³ From the F2 key press to the statistics window's mapping, and to the last change of its"
echo "pixels before 300 ms without one (its charts drawn)."
echo "⁴ CPU per keystroke: utime + stime of the program's process (all threads) while keys are typed"
echo "one at a time, each waiting for its X Damage, then $pause_ms ms, after the window had been quiet"
echo "for 300 ms; the median over batches of 20 keys (time the host takes from this virtual machine"
echo "is charged to whatever runs, and lands in one batch), then the mean over all keys. Lesson 1 and"
echo "the bare window: the median of their rounds."
echo "Key to screen: from the XTEST key press to the first X Damage event on the program's window."
echo "⁵ What the statistics window asks of the history as it opens and shows each page (the layout"
echo "to show, this week against the last, every run for the charts, the keys and pairs of all time,"
echo "the course table), one profile's runs over a year and a half of daily practice, Release build."

if [ "${OFFSCREEN:-0}" = 1 ]; then
  echo
  echo "Offscreen micro-benchmark (engine + text area + key caps, no X):"
  echo '```'
  QT_QPA_PLATFORM=offscreen "$build/bench/keystroke_bench" 2>/dev/null | sed -n '/Benchmark\|Keystroke/p'
  echo '```'
fi
