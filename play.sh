#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and plays it: in a window where there is a
# display, otherwise the windowless demo, printing its log and result.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
build="${PRANKSTER_BUILD_DIR:-build-release}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPRANKSTER_TESTS=OFF -DPRANKSTER_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target prankster
game="$build/game/prankster"
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" "$@"
fi
echo "play.sh: no display found; running the windowless demo instead"
exec "$game" --headless --frames 600 "$@"
