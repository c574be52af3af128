#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and plays it: in a window where there is a
# display; otherwise the autopilot plays the first levels headless, printing its log and results.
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
if [[ $# -gt 0 ]]; then
  exec "$game" --headless "$@"
fi
# Without a display the built-in player shows the game: it plays the first levels headless, in a
# save folder of its own so that a player's progress is never touched, and prints how each went.
echo "play.sh: no display found; the autopilot plays the first three levels headless instead"
saves="$(mktemp -d)"
trap 'rm -rf "$saves"' EXIT
status=0
"$game" --headless --level 1 --levels 3 --autopilot --seed 1 --frames 72000 --data-dir "$saves" || status=$?
exit "$status"
