#!/usr/bin/env bash
# Installs what is missing, checks formatting, builds the program without X11 and runs the
# logic tests there, and builds and runs every test: all of them under AddressSanitizer and
# UBSan, then the fuzzers for a bounded time, then all of them again in a normal build (logic,
# faults, widgets, end to end).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/bootstrap.sh

echo "== formatting"
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror "${sources[@]}"

echo "== the program without X11: it builds, includes no X11 header, links no X11 library"
cmake -S . -B build-nox11 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAPPALUNDO_X11=OFF >/dev/null
cmake --build build-nox11 -j"$jobs" --target tappalundo logic_tests
if grep -rl --include='*.d' '/usr/include/X11/' build-nox11; then
  echo "the build without X11 includes an X11 header" >&2
  exit 1
fi
if readelf -d build-nox11/tappalundo | grep -E 'NEEDED.*(libX11|libxkbfile)'; then
  echo "the program without X11 links an X11 library" >&2
  exit 1
fi
build-nox11/tests/logic_tests --gtest_brief=1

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
