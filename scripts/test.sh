#!/usr/bin/env bash
# Installs what is missing and runs every test once:
#   formatting and the folders' one-way dependencies;
#   logic, fault, widget, end-to-end and Wayland tests in a build under AddressSanitizer and
#   UBSan;
#   the fuzzers for a bounded time, beside the tests;
#   every target (tests and benchmarks too) built in Debug and Release with g++ and with clang;
#   the Debian package, built as Debian builds one, and checked;
#   the program built without X11, proved to include and link none of it.
# Compiles go through ccache, so a second run (another clone too) rebuilds little. Prints each
# stage's time at the end. Warnings fail every build here (CMAKE_COMPILE_WARNING_AS_ERROR).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/bootstrap.sh

# Paths inside the clone are hashed relative to it: a fresh clone elsewhere hits the cache.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
werror=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

times=()
stage_name=""
stage_start=$SECONDS
stage() {
  [ -n "$stage_name" ] && times+=("$(printf '%6d s  %s' $((SECONDS - stage_start)) "$stage_name")")
  stage_name=$1
  stage_start=$SECONDS
  [ -n "$stage_name" ] && echo "== $stage_name"
  return 0
}
report() {
  stage ""
  echo "== stage times"
  printf '%s\n' "${times[@]}"
  printf '%6d s  in all\n' "$SECONDS"
}
trap report EXIT

stage "formatting and folder directions"
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror "${sources[@]}"
tests/structure/check_structure.sh

stage "build under AddressSanitizer and UBSan"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTAPPALUNDO_SANITIZE=ON "${launcher[@]}" \
  "${werror[@]}" >/dev/null
cmake --build build-asan -j"$jobs"

stage "every test but the package's under the sanitizers, the fuzzers beside them"
# The end-to-end tests spend most of their time waiting for the program, each with an X server
# of its own: three at a time keep two cores busy, and the fuzzers take what is left.
scripts/fuzz.sh 30 >build-asan/fuzz.log 2>&1 &
fuzz_pid=$!
tests_ok=1
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j3 -E '^(package|structure)$' || tests_ok=0
fuzz_ok=1
wait "$fuzz_pid" || fuzz_ok=0
cat build-asan/fuzz.log
[ "$fuzz_ok" = 1 ] || { echo "the fuzzers failed" >&2; exit 1; }
[ "$tests_ok" = 1 ] || exit 1

# Every target, tests and benchmarks too, in Debug and Release with g++ and with clang: each
# compiler warns of other things, and some warnings come only with optimisation.
for compiler in gcc:g++ clang:clang++; do
  for type in Debug Release; do
    stage "every target, $type, ${compiler#*:}"
    dir="build-${compiler%:*}-${type,,}"  # build-gcc-debug ... build-clang-release
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DCMAKE_CXX_COMPILER="${compiler#*:}" \
      -DTAPPALUNDO_BENCH=ON "${launcher[@]}" "${werror[@]}" >/dev/null
    cmake --build "$dir" -j"$jobs" >"$dir/build.log" 2>&1 || { cat "$dir/build.log"; exit 1; }
  done
done

stage "the Debian package, built as Debian builds one, and checked"
deb=$(JOBS=$jobs scripts/package.sh | tail -n 1)
tests/package/check_package.sh "$deb"

stage "the program without X11: it builds, includes no X11 header, links no X11 library"
# With the package's flags, ccache holds every object but those that read X11.
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now" \
  cmake -S . -B build-nox11 -DCMAKE_BUILD_TYPE=Release -DTAPPALUNDO_X11=OFF \
  -DTAPPALUNDO_TESTS=OFF -DTAPPALUNDO_MODULE_FROM_BUILD=OFF "${launcher[@]}" "${werror[@]}" \
  >/dev/null
cmake --build build-nox11 -j"$jobs" --target tappalundo
if grep -rl --include='*.d' '/usr/include/X11/' build-nox11; then
  echo "the build without X11 includes an X11 header" >&2
  exit 1
fi
if readelf -d build-nox11/tappalundo | grep -E 'NEEDED.*(libX11|libxkbfile)'; then
  echo "the program without X11 links an X11 library" >&2
  exit 1
fi
