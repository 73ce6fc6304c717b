#!/usr/bin/env bash
# Installs what is missing, builds TAPPALUNDO and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tappalundo
exec build/tappalundo "$@"
