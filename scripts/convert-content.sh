#!/usr/bin/env bash
# Brings every prefab, scene, animator controller and clip under assets/ to the current content
# format, in place. Files already current are left alone, so run it again after adding files
# written in the older format (a generator's output, for one). A file whose converted form would
# load differently is named and left as it was. Pass --check to only list what needs converting.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-contentconvert"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPRANKSTER_TESTS=OFF -DPRANKSTER_BENCH=OFF >/dev/null
cmake --build "$build" --target prankster-contentconvert -j"$(nproc)" >/dev/null
"$build/tools/contentconvert/prankster-contentconvert" --assets "$root/assets" "$@"
