#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time from the seed corpus
# in tests/fuzz/corpus. A crash leaves its input as crash-* in the build folder: turn it into
# a seed or a regression test.   usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAPPALUNDO_FUZZ=ON \
  -DTAPPALUNDO_WITH_QT=OFF -DTAPPALUNDO_TESTS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target settings_fuzz text_file_fuzz
rm -f build-fuzz/crash-* build-fuzz/timeout-* build-fuzz/leak-* build-fuzz/oom-*
for target in settings text_file; do
  work=$(mktemp -d)
  echo "fuzzing ${target} for ${seconds} s"
  # New inputs go to a scratch corpus; the committed seeds are only read.
  # Settings writes sync to disk; on a memory file system that costs nothing.
  [ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
  (cd build-fuzz && ASAN_OPTIONS=detect_leaks=1 "./${target}_fuzz" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
    "$work" "../tests/fuzz/corpus/${target}" 2>&1 | grep -E 'stat::number_of_executed_units|Done|ERROR|SUMMARY' || true)
  rm -rf "$work"
  found=$(find build-fuzz -maxdepth 1 \( -name 'crash-*' -o -name 'timeout-*' -o -name 'leak-*' \
    -o -name 'oom-*' \) -print)
  if [ -n "$found" ]; then
    echo "the ${target} fuzzer found a failing input: $found"
    exit 1
  fi
done
