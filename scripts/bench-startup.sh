#!/usr/bin/env bash
# Start-up time and peak memory of the program (all windows created, splash
# shown) beside one bare Qt window: medians of N runs each, offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
bench=build/bench/tarvena_startup_bench
[ -x "$bench" ] || scripts/build.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {
    local label=$1
    shift
    local times=() mems=()
    for _ in $(seq "$runs"); do
        local start=$EPOCHREALTIME
        local kb
        kb=$(/usr/bin/time -f '%M' "$bench" "$@" 2>&1 >/dev/null | tail -n 1)
        local end=$EPOCHREALTIME
        times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
        mems+=("$kb")
    done
    printf '%-8s time median %s ms, peak memory median %s MB (%d runs)\n' "$label" \
        "$(printf '%s\n' "${times[@]}" | median)" \
        "$(printf '%s\n' "${mems[@]}" | median | awk '{ printf "%.1f", $1 / 1024 }')" "$runs"
}

measure bare bare
measure tarvena
