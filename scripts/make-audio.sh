#!/usr/bin/env bash
# Rebuilds the sound synthesiser and regenerates every clip under assets/audio/ with its
# catalog.json. The output is deterministic: running it on unchanged sources changes no file.
# Usage: scripts/make-audio.sh [BUILD_DIR]   (default: build-audio at the repository root)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-audio}"
out="$root/assets/audio"

source "$root/scripts/generator.sh"
run_generator prankster-synth tools/synth/prankster-synth "$build"

mkdir -p "$out"
find "$out" -maxdepth 1 -type f \( -name '*.wav' -o -name 'catalog.json' \) -delete
cp "$staging"/*.wav "$staging"/catalog.json "$out"/
echo "make-audio: $(find "$out" -maxdepth 1 -name '*.wav' | wc -l) clips in $out ($(du -sh "$out" | cut -f1))"
