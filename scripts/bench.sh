#!/usr/bin/env bash
# Prints the speed and memory figures: start-up to a mapped window and resident memory beside a
# bare Qt window program, and the cost of one keystroke on a lesson and on a 5 MB text.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTAPPALUNDO_BENCH=ON \
  -DTAPPALUNDO_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)"

source tests/e2e/lib.sh
work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
start_x
cp build-bench/tappalundo "$work/tappalundo"
printf '[ROOT]\nfirst=1\n' > "$work/tappalundo.ini"  # a later start, not the first one

runs=${RUNS:-15}
build-bench/bench/startup_bench "$runs" build-bench/bench/bare_window
build-bench/bench/startup_bench "$runs" "$work/tappalundo"
QT_QPA_PLATFORM=offscreen build-bench/bench/keystroke_bench
