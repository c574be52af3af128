#!/usr/bin/env bash
# Rebuilds the picture generator and redraws every interface sprite under
# assets/Resources/Sprites/ with its index.json. The output is deterministic: running it on
# unchanged sources changes no file.
# Usage: scripts/make-sprites.sh [BUILD_DIR]   (default: build-sprites at the repository root)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-sprites}"
out="$root/assets/Resources/Sprites"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPRANKSTER_TESTS=OFF -DPRANKSTER_BENCH=OFF >/dev/null
cmake --build "$build" --target prankster-spritegen -j"$(nproc)" >/dev/null

# Draw into a fresh folder first, so a failed run leaves the committed pictures untouched and a
# picture dropped from the catalogue does not linger.
staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
"$build/tools/spritegen/prankster-spritegen" "$staging"

rm -rf "$out"
mkdir -p "$(dirname "$out")"
cp -r "$staging" "$out"
chmod -R u+rwX,go+rX "$out"
echo "make-sprites: $(find "$out" -name '*.png' | wc -l) pictures in $out ($(du -sh "$out" | cut -f1))"
