#!/usr/bin/env bash
# Lets the autopilot play every level of the catalogue, headless, with each of the given seeds,
# several levels at a time. Prints every run's result line and a summary; exits 0 only when every
# run was won (a loss, a timeout after ten minutes of game time, a crash or a sanitizer report
# fails the sweep), 2 for bad arguments.
# Usage: autopilot-sweep.sh PRANKSTER PRANKSTER_LEVELS [SEED...]   (seeds default to 1 2)
# AUTOPILOT_PHASES lists the physics-step phases (0-5, see --step-phase) each seed is played at;
# it defaults to 0.
set -euo pipefail
if [[ $# -lt 2 || ! -x "$1" || ! -x "$2" ]]; then
    echo "usage: autopilot-sweep.sh PRANKSTER PRANKSTER_LEVELS [SEED...]" >&2
    exit 2
fi
game="$1" levels_tool="$2"
shift 2
seeds=("$@")
[[ ${#seeds[@]} -gt 0 ]] || seeds=(1 2)
read -r -a phases <<<"${AUTOPILOT_PHASES:-0}"
for phase in "${phases[@]}"; do
    if [[ ! "$phase" =~ ^[0-5]$ ]]; then
        echo "autopilot-sweep: AUTOPILOT_PHASES wants phases 0 to 5; got '$phase'" >&2
        exit 2
    fi
done
frames=$((10 * 60 * 60))
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mapfile -t levels < <("$levels_tool" list | tail -n +2 | cut -f1)
if [[ ${#levels[@]} -eq 0 ]]; then
    echo "autopilot-sweep: the level catalogue lists no level" >&2
    exit 1
fi

play_one() {  # LEVEL SEED PHASE: one headless run; its log and status land in the work folder
    local level="$1" seed="$2" phase="$3" run="$work/$1-$2-$3"
    mkdir -p "$run/data"
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
        "$game" --headless --level "$level" --autopilot --seed "$seed" --step-phase "$phase" --frames "$frames" \
        --data-dir "$run/data" >"$run/log" 2>&1 </dev/null || status=$?
    echo "$status" >"$run/status"
}
export -f play_one
export game frames work

start=$SECONDS
for level in "${levels[@]}"; do
    for seed in "${seeds[@]}"; do
        for phase in "${phases[@]}"; do echo "$level $seed $phase"; done
    done
done | xargs -P "$(nproc)" -n 3 bash -c 'play_one "$0" "$1" "$2"'

failed=0 runs=0
for level in "${levels[@]}"; do
    for seed in "${seeds[@]}"; do
        for phase in "${phases[@]}"; do
            run="$work/$level-$seed-$phase"
            runs=$((runs + 1))
            status="$(cat "$run/status")"
            result="$(grep -o 'result: .*' "$run/log" | tail -n 1 || true)"
            echo "seed=$seed phase=$phase ${result:-result: level=$level outcome=none (no result line)}"
            if [[ "$status" != 0 ]] || ! grep -q 'outcome=won' <<<"$result" ||
               grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$run/log"; then
                failed=$((failed + 1))
                echo "--- level $level seed $seed phase $phase: exit status $status; the end of its log:"
                tail -n 40 "$run/log"
            fi
        done
    done
done
echo "autopilot-sweep: $((runs - failed)) of $runs runs won, $((SECONDS - start)) s"
[[ $failed -eq 0 ]]
