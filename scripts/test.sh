#!/usr/bin/env bash
# Installs what is missing, checks formatting, and builds and runs every test: all of them
# under AddressSanitizer and UBSan, then the fuzzers for a bounded time, then all of them again
# in a normal build (logic, faults, widgets, end to end).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/bootstrap.sh

echo "== formatting"
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror "${sources[@]}"

echo "== every test under AddressSanitizer and UBSan"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTAPPALUNDO_SANITIZE=ON \
  -DTAPPALUNDO_WITH_QT=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure

echo "== fuzzing the settings file and the text-file decoder"
scripts/fuzz.sh 30

echo "== all tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure
