#!/usr/bin/env bash
# Checks that the committed skins, clips and catalogue entries are exactly what the skin generator
# writes once the content converter has brought them to the current format: both run on a staging
# copy of assets/, which must then match the committed files.
# Usage: check-committed.sh PYTHON CONTENT_CONVERTER
set -euo pipefail
python="$1" converter="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
cp -r "$root/assets/." "$staging/"
"$python" "$root/tools/skingen/skingen.py" --assets "$staging" >/dev/null
"$converter" --assets "$staging" >/dev/null
if ! diff -rq "$root/assets/Resources" "$staging/Resources"; then
    echo "skingen: committed files are not what the generator and the converter write; run tools/skingen/skingen.py then scripts/convert-content.sh"
    exit 1
fi
