#!/usr/bin/env bash
# Builds the Debian package: a Release build of its own in build-package/, then cpack.
# Prints the path of the .deb on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
umask 022  # the package's folders are made with it
root=$PWD
build=${TAPPALUNDO_PACKAGE_BUILD:-$root/build-package}

scripts/bootstrap.sh >&2

# Debian's hardening flags (fortified functions, stack protector, read-only relocations), as a
# package built by Debian's own tools would have them.
if [ ! -e "$build/CMakeCache.txt" ]; then
  export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
  export LDFLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now"
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAPPALUNDO_TESTS=OFF \
  -DTAPPALUNDO_MODULE_FROM_BUILD=OFF "${launcher[@]}" >&2
nice -n 10 cmake --build "$build" -j"${JOBS:-2}" >&2
(cd "$build" && cpack -G DEB >&2)

deb=$(ls -t "$build"/tappalundo_*_*.deb | sed -n 1p)
echo "$deb"
