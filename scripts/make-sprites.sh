#!/usr/bin/env bash
# Rebuilds the picture generator and redraws every interface sprite under
# assets/Resources/Sprites/ with its index.json. The output is deterministic: running it on
# unchanged sources changes no file.
# Usage: scripts/make-sprites.sh [BUILD_DIR]   (default: build-sprites at the repository root)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-sprites}"
out="$root/assets/Resources/Sprites"

source "$root/scripts/generator.sh"
run_generator prankster-spritegen tools/spritegen/prankster-spritegen "$build"

rm -rf "$out"
mkdir -p "$(dirname "$out")"
cp -r "$staging" "$out"
chmod -R u+rwX,go+rX "$out"
echo "make-sprites: $(find "$out" -name '*.png' | wc -l) pictures in $out ($(du -sh "$out" | cut -f1))"
