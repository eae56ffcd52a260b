#!/usr/bin/env bash
# The checker's speed: case checks per second in one process (the examples of
# every effort in turn), and the whole-process time of tarvena-verificar on
# one example beside `true`; medians of N runs.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
[ -x build/bench/tarvena_verificar_bench ] && [ -x build/tarvena-verificar ] || scripts/build.sh

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

rates=()
for _ in $(seq 5); do
    rates+=("$(build/bench/tarvena_verificar_bench examples/*.tarvena | awk '{ print $6 }')")
done
printf 'in process: median %s case checks/s (5 runs of 20000)\n' "$(printf '%s\n' "${rates[@]}" | median)"

measure() {
    local label=$1
    shift
    local times=()
    for _ in $(seq "$runs"); do
        local start=$EPOCHREALTIME
        "$@" >/dev/null || true
        local end=$EPOCHREALTIME
        times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", (b - a) * 1000 }')")
    done
    printf '%-18s median %s ms (%d runs)\n' "$label" "$(printf '%s\n' "${times[@]}" | median)" "$runs"
}
measure true /bin/true
measure tarvena-verificar build/tarvena-verificar examples/flexao-i-laminado.tarvena
