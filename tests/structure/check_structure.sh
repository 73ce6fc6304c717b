#!/usr/bin/env bash
# The folders depend on one another in one direction only: each logic folder includes only the
# folders its library links (USES in its CMakeLists.txt), none of which links it back; the Qt
# layer may include any. The logic includes no Qt header, and no logic file reads the window
# caption to learn what is loaded. The statistics window (qt/statistics/) is a module the
# program loads when it is first opened: the rest of qt/ includes none of its files. No script
# pipes into a reader that stops early.
set -euo pipefail
cd "$(dirname "$0")/../.."

declare -A allowed=([qt]="qt app text keyboard run lessons profiles history practice class"
                    [qt/statistics]="qt app text keyboard run lessons profiles history practice")
for folder in text keyboard run lessons profiles history practice app class; do
  uses=$(tr '\n' ' ' < "$folder/CMakeLists.txt" | sed -nE 's/.*USES ([a-z ]*)\).*/\1/p')
  allowed[$folder]="$folder $uses"
done

failed=0
for folder in "${!allowed[@]}"; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    while read -r dep; do
      [ -n "$dep" ] || continue
      case " ${allowed[$folder]} " in
        *" $dep "*) ;;
        *) echo "$file includes $dep/: $folder/ may not depend on $dep/"; failed=1 ;;
      esac
    done < <(grep -oE '^#include "[a-z_]+/' "$file" | sed -E 's/#include "//; s#/$##' | sort -u)
    if [ "$folder" = qt ] && grep -qE '^#include "qt/statistics/' "$file"; then
      echo "$file includes qt/statistics/: the program loads the statistics window as a module"
      failed=1
    fi
    if [ "${folder%%/*}" != qt ] && grep -qE '^#include <Q' "$file"; then
      echo "$file: the logic includes a Qt header"
      failed=1
    fi
  done
done

if grep -nE '[^A-Za-z]Caption\(\)' app/*.cpp run/*.cpp lessons/*.cpp profiles/*.cpp keyboard/*.cpp class/*.cpp; then
  echo "a logic file reads the window caption"
  failed=1
fi

# grep -q, grep -m or head leave at their first lines, and a writer still writing dies of
# SIGPIPE, which pipefail turns into a failure that comes and goes with the number of cores.
early='(grep([[:space:]]+-[^[:space:]]+)*[[:space:]]+(-[A-Za-z]*[qm][A-Za-z]*|--quiet|--silent|--max-count[^[:space:]]*)|head)([[:space:]]|$)'
if find tests scripts -name '*.sh' -exec awk -v early="$early" '
    FNR == 1 { prev = "" }
    { line = prev ~ /\|[[:space:]]*$/ ? "|" $0 : $0 }
    line ~ ("\\|[[:space:]]*" early) { print FILENAME ":" FNR ": " $0; found = 1 }
    { prev = $0 }
    END { exit !found }' {} + | grep .; then
  echo "a pipe ends in a reader that stops early: use grep ... >/dev/null, or capture first"
  failed=1
fi

[ "$failed" = 0 ] && echo "structure: every dependency points the one way"
exit "$failed"
