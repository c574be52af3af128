#!/usr/bin/env bash
# Records the committed play of each house (tests/fixtures/replays/level-N.jsonl) again: the
# autopilot plays each level headless with seed 1 from a fresh save folder. Run it after a change
# to a level, the autopilot or the game's rules that makes a committed replay stop reproducing,
# look at the result lines it prints, and commit the new files.
#   scripts/record-replays.sh [path/to/prankster]     (default: build/game/prankster)
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/game/prankster}"
[[ -x "$game" ]] || { echo "no prankster executable at $game (build first, or pass its path)" >&2; exit 2; }
out=tests/fixtures/replays
mkdir -p "$out"
# Frames per house: long enough for the autopilot to finish it, short enough to keep the files small.
declare -A frames=([1]=4000 [2]=8000 [3]=8000)
for level in 1 2 3; do
    saves="$(mktemp -d)"
    status=0
    "$game" --headless --level "$level" --autopilot --seed 1 --frames "${frames[$level]}" --data-dir "$saves" \
        --record "$out/level-$level.jsonl" > "$saves.log" 2>&1 || status=$?
    rm -rf "$saves"
    # 1 is a level the autopilot did not win: still a play worth replaying. Anything else is broken.
    if [[ $status -gt 1 ]]; then cat "$saves.log" >&2; rm -f "$saves.log"; exit "$status"; fi
    grep -h "result:" "$saves.log" | sed 's/^\[info\] //'
    rm -f "$saves.log"
done
