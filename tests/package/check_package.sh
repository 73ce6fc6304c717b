#!/usr/bin/env bash
# Checks the Debian package: lintian, the desktop entry, the AppStream metadata, the manual
# page, what the package holds, and an installed copy run under Xvfb.
#   usage: check_package.sh [PACKAGE.deb | BUILD_FOLDER]
# A build folder is packed with its own cpack; with no argument scripts/package.sh builds one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$here/../e2e/lib.sh"
russian_desktop_locale

scratch=$(mktemp -d)
trap 'stop_x; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"  # the user the installed copy runs as must reach it

arg=${1:-}
if [ -z "$arg" ]; then
  deb=$("$repo/scripts/package.sh" | tail -n 1)
elif [ -d "$arg" ]; then
  umask 022  # the package's folders are made with it
  cpack -G DEB --config "$arg/CPackConfig.cmake" -B "$scratch/pack" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack failed"; }
  deb=$(ls "$scratch"/pack/tappalundo_*.deb)
else
  deb=$arg
fi
[ -f "$deb" ] || fail "no package: $deb"
echo "package: $deb"
version=$(sed -n 's/^project(tappalundo VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")

# The installed files, as dpkg would lay them out.
installed="$scratch/root"
dpkg-deb -x "$deb" "$installed"
passed=0
failed=0
start_x

lintian_reports_no_error() {
  lintian --fail-on error --tag-display-limit 0 --info "$deb"
}

the_control_fields_are_debians() {
  local arch
  arch=$(dpkg --print-architecture)
  [ "$(basename "$deb")" = "tappalundo_${version}_$arch.deb" ] || fail "file name $(basename "$deb")"
  local field want
  while IFS='|' read -r field want; do
    [ "$(dpkg-deb -f "$deb" "$field")" = "$want" ] ||
      fail "$field: '$(dpkg-deb -f "$deb" "$field")', not '$want'"
  done <<EOF
Package|tappalundo
Version|$version
Architecture|$arch
Section|education
Priority|optional
Maintainer|TAPPALUNDO developers <tappalundo@example.org>
EOF
  # The libraries come from dpkg-shlibdeps, with versions.
  dpkg-deb -f "$deb" Depends | grep -E 'libqt6widgets6 \(>= [0-9]' >/dev/null || fail "no Qt in Depends"
  # Qt Charts is needed by the statistics module alone.
  dpkg-deb -f "$deb" Depends | grep -E 'libqt6charts6 \(>= [0-9]' >/dev/null || fail "no Qt Charts in Depends"
  # libpq reaches the class server.
  dpkg-deb -f "$deb" Depends | grep -E 'libpq5 \(>= [0-9]' >/dev/null || fail "no libpq5 in Depends"
}

the_package_holds_the_program_and_its_desktop_files() {
  local path
  for path in usr/bin/tappalundo \
    usr/share/applications/tappalundo.desktop \
    usr/share/icons/hicolor/scalable/apps/tappalundo.svg \
    usr/share/icons/hicolor/256x256/apps/tappalundo.png \
    usr/share/metainfo/io.github.tappalundo.metainfo.xml \
    usr/share/man/man1/tappalundo.1.gz \
    usr/share/man/ru/man1/tappalundo.1.gz \
    usr/share/man/uk/man1/tappalundo.1.gz \
    usr/share/doc/tappalundo/copyright \
    usr/share/doc/tappalundo/changelog.gz \
    usr/lib/tappalundo/modules/libtappalundo-statistics.so \
    usr/lib/tappalundo/modules/libtappalundo-class.so \
    usr/lib/tappalundo/modules/libtappalundo-wayland.so; do
    [ -f "$installed/$path" ] || fail "missing $path"
  done
  file "$installed/usr/share/icons/hicolor/256x256/apps/tappalundo.png" |
    grep 'PNG image data, 256 x 256' >/dev/null || fail "the PNG icon is not 256 pixels"
}

# libpq and its chain (TLS, Kerberos, LDAP) are loaded only with the class module, never at a
# start without a class server.
the_program_links_neither_class_nor_wayland_libraries() {
  local program="$installed/usr/bin/tappalundo"
  local module="$installed/usr/lib/tappalundo/modules/libtappalundo-class.so"
  if ldd "$program" | grep -E 'libpq|krb5|ldap'; then
    fail "the program links the class server's libraries"
  fi
  readelf -d "$module" | grep -E 'NEEDED.*libpq' >/dev/null || fail "the class module links no libpq"
  # Wayland's libraries come with their module, loaded on a Wayland desktop only.
  if ldd "$program" | grep -E 'libwayland|WaylandClient'; then
    fail "the program links Wayland's libraries"
  fi
  readelf -d "$installed/usr/lib/tappalundo/modules/libtappalundo-wayland.so" |
    grep -E 'NEEDED.*libwayland-client' >/dev/null || fail "the Wayland module links no libwayland"
}

the_desktop_entry_and_the_metainfo_validate() {
  desktop-file-validate "$installed/usr/share/applications/tappalundo.desktop"
  # Its name and comment in the interface's languages too.
  local key
  for key in 'GenericName\[ru\]' 'GenericName\[uk\]' 'Comment\[ru\]' 'Comment\[uk\]'; do
    grep -E "^$key=" "$installed/usr/share/applications/tappalundo.desktop" >/dev/null ||
      fail "the desktop entry has no ${key//\\/}"
  done
  appstreamcli validate --no-net --pedantic \
    "$installed/usr/share/metainfo/io.github.tappalundo.metainfo.xml"
  # The tree as a whole: the metainfo's launchable and icon are found where it says.
  appstreamcli validate-tree --no-net "$installed/usr"
}

the_manual_page_renders_cleanly() {
  local page warnings option
  for page in "$installed"/usr/share/man/{,ru/,uk/}man1/tappalundo.1.gz; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
    for option in --help --export-history --print-drill --class-setup --class-report \
      tappalundo.ini tappalundo.sqlite; do
      MANWIDTH=80 man -l "$page" 2>/dev/null | grep -- "$option" >/dev/null || fail "no $option in $page"
    done
  done
}

# man finds the page in the interface's language under its locale, the first (English) page
# under any other.
the_manual_page_follows_the_locale() {
  local pair locale dir found
  for pair in en_US.UTF-8: ru_RU.UTF-8:ru/ uk_UA.UTF-8:uk/ C: de_DE.UTF-8:; do
    locale=${pair%%:*}
    dir=${pair#*:}
    # MANPATH, not -M: man looks in a path's language folders only when it comes from there.
    found=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" \
      MANPATH="$installed/usr/share/man" man -w tappalundo)
    [ "$found" = "$installed/usr/share/man/${dir}man1/tappalundo.1.gz" ] ||
      fail "$locale: man finds $found"
  done
}

# Starts the installed program as a user with home $1 and XDG_CONFIG_HOME $2 (may be empty);
# sets app_pid. Run by root, it runs as nobody: root may write anywhere and would keep its
# settings beside the program, where a user may not.
start_installed_as_user() {
  local home=$1 xdg=$2 as_user=()
  chmod 755 "$installed" "$installed/usr" "$installed/usr/bin"
  if [ "$(id -u)" = 0 ]; then
    chown -R 65534:65534 "$home" ${xdg:+"$xdg"}
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  # A sanitizer build's leaks are judged by the end-to-end tests, which know whose they are.
  "${as_user[@]}" env HOME="$home" XDG_CONFIG_HOME="$xdg" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$installed/usr/bin/tappalundo" \
    2>>"$scratch/stderr.log" &
  app_pid=$!
  kill_at_exit "$app_pid"
}

# An installed copy run by a user keeps its settings in $XDG_CONFIG_HOME/tappalundo/ ($1; with
# none, ~/.config) and writes nothing beside the program.
an_installed_copy_keeps_its_settings_in_the_config_folder() {
  local xdg=$1 home="$scratch/home-$2" bin="$installed/usr/bin" before after
  local config=${xdg:-$home/.config}
  mkdir -p "$home" ${xdg:+"$xdg"}
  before=$(ls -A "$bin")
  start_installed_as_user "$home" "$xdg"
  wait_window "TAPPALUNDO $version" >/dev/null || fail "no window"
  sleep 0.5
  kill -TERM "$app_pid"
  wait_exit "$app_pid" || fail "no exit after SIGTERM"
  local code=0
  wait "$app_pid" || code=$?
  [ "$code" = 0 ] || fail "exit code $code: $(cat "$scratch/stderr.log")"
  local ini="$config/tappalundo/tappalundo.ini"
  [ -f "$ini" ] || fail "no $ini"
  [ "$(ini_value ROOT first "$ini")" = 1 ] || fail "first is not 1"
  [ "$(ini_value ROOT Top "$ini")" = 50 ] || fail "no window position (Top)"
  [ "$(ini_value ROOT Left "$ini")" = 50 ] || fail "no window position (Left)"
  # The history is opened at its first need: here, the profile loaded at start.
  [ ! -e "$config/tappalundo/.tappalundo-history" ] || fail "a history made with nothing to keep"
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=Vera.\n[Vera.]\nLesson=1\n' > "$ini"
  [ "$(id -u)" = 0 ] && chown 65534:65534 "$ini"
  start_installed_as_user "$home" "$xdg"
  wait_window "Vera------->" >/dev/null || fail "no window with the profile"
  kill -TERM "$app_pid"
  wait_exit "$app_pid" || fail "no exit after SIGTERM"
  local history="$config/tappalundo/.tappalundo-history/tappalundo.sqlite"
  [ -f "$history" ] || fail "no run history beside the settings"
  [ "$(stat -c %a "$history")" = 600 ] || fail "the history is readable by others"
  after=$(ls -A "$bin")
  [ "$before" = "$after" ] || fail "written beside the program: $after"
}
in_home_config() { an_installed_copy_keeps_its_settings_in_the_config_folder "" home; }
in_xdg_config_home() {
  an_installed_copy_keeps_its_settings_in_the_config_folder "$scratch/xdg" xdg
}

# The installed program, run by a user, finds its statistics module in usr/lib/tappalundo/modules.
an_installed_copy_opens_its_statistics_window() {
  local home="$scratch/home-statistics"
  mkdir -p "$home/.config/tappalundo"
  printf '[ROOT]\nfirst=1\nintAllUser=1\nDefault=Vera.\n[Vera.]\nLesson=1\n' \
    > "$home/.config/tappalundo/tappalundo.ini"
  start_installed_as_user "$home" ""
  wait_window "Vera------->урок:1" >/dev/null || fail "no window"
  sleep 0.3
  xdotool key F2
  wait_window "^Статистика$" >/dev/null || fail "F2 opened no statistics: $(cat "$scratch/stderr.log")"
  kill -TERM "$app_pid"
  wait_exit "$app_pid" || fail "no exit after SIGTERM"
}

run lintian_reports_no_error
run the_control_fields_are_debians
run the_package_holds_the_program_and_its_desktop_files
run the_program_links_neither_class_nor_wayland_libraries
run the_desktop_entry_and_the_metainfo_validate
run the_manual_page_renders_cleanly
run the_manual_page_follows_the_locale
run in_home_config
run in_xdg_config_home
run an_installed_copy_opens_its_statistics_window
echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
