#!/usr/bin/env bash
# Checks that committed content is exactly what a generator writes once the content converter has
# brought it to the current format: both run on a staging copy of assets/, which must then match
# the committed files.
# Usage: check-generated.sh PYTHON CONTENT_CONVERTER GENERATOR_SCRIPT
set -euo pipefail
python="$1" converter="$2" generator="$3"
root="$(cd "$(dirname "$0")/.." && pwd)"
staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
cp -r "$root/assets/." "$staging/"
"$python" "$generator" --assets "$staging" >/dev/null
"$converter" --assets "$staging" >/dev/null
if ! diff -rq "$root/assets/Resources" "$staging/Resources" || ! diff -rq "$root/assets/scenes" "$staging/scenes"; then
    echo "$(basename "$generator"): committed files are not what the generator and the converter write; run it, then scripts/convert-content.sh"
    exit 1
fi
