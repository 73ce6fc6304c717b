#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running TAPPALUNDO need.
# Idempotent: asks apt only when something is missing.
set -euo pipefail

packages=(
  # build
  cmake make g++ ccache pkg-config qt6-base-dev qt6-l10n-tools libgl-dev nettle-dev libfontconfig-dev libpulse-dev libxkbfile-dev libx11-dev
  qt6-wayland-dev libwayland-dev libxkbcommon-dev
  libuchardet-dev librcd-dev libicu-dev libsqlite3-dev
  # the class server's client library, and the server the class tests start a cluster of
  libpq-dev postgresql
  qt6-charts-dev libqt6opengl6-dev
  # tests and benchmarks
  googletest libgtest-dev libbenchmark-dev clang-format clang libclang-rt-14-dev hunspell hunspell-ru
  hunspell-en-us hunspell-uk
  xvfb xauth xdotool x11-xkb-utils xautomation imagemagick twm openbox libxtst-dev libxdamage-dev
  weston qt6-wayland sway grim jq sqlite3
  # the beeps, heard: a sound server of the test's own, its recorder, and the tone counter
  pulseaudio pulseaudio-utils python3
  # the screen reader's view of the program: an accessibility bus and a client to read it
  dbus at-spi2-core python3-pyatspi
  # a lesson heard as a blind learner hears it: Orca speaking through speech-dispatcher and
  # espeak-ng into the test's own sound server (and the library the program speaks through)
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libspeechd2
  locales-all libc-l10n
  # the Debian package and its checks
  dpkg-dev lintian appstream desktop-file-utils librsvg2-bin man-db file
  # the program
  fonts-dejavu-core qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep "install ok installed" >/dev/null; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
