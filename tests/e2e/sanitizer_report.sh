#!/usr/bin/env bash
# Reads the sanitizer output of program runs and fails on any invalid access or undefined
# behaviour, and on memory leaked from our own code: a direct leak whose allocating frame (the
# first below the allocator) lies in our sources. Leaks allocated inside system libraries
# (fontconfig, Qt's caches kept to the end) are not ours and are only counted.
#   usage: sanitizer_report.sh LOG
set -euo pipefail
log=$1
[ -s "$log" ] || { echo "sanitizers: nothing reported"; exit 0; }

if grep -qE 'ERROR: AddressSanitizer|runtime error:' "$log"; then
  echo "sanitizers: invalid access or undefined behaviour:"
  grep -E -A30 'ERROR: AddressSanitizer|runtime error:' "$log" | sed -n '1,80p'
  exit 1
fi

awk '
  /^(Direct|Indirect) leak of/ { direct = ($1 == "Direct"); decided = 0; total += direct; next }
  direct && !decided && /^ *#[0-9]+ / {
    if ($0 ~ / in (operator new|malloc|calloc|realloc|strdup|__interceptor_|__strdup)/) next
    decided = 1
    if ($0 ~ /\/(app|keyboard|lessons|profiles|qt|run)\/[A-Za-z0-9_]+\.(cpp|h):/) { ours++; print "our leak: " $0 }
  }
  END {
    printf "sanitizers: %d direct leak(s) at exit, %d of them from our code\n", total, ours
    exit ours > 0
  }' "$log"
