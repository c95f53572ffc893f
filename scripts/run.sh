#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor (arguments go to it: a .skin file to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target pelvar pelvar-cli
exec "$build/bin/pelvar" "$@"
