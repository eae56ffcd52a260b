#!/usr/bin/env bash
# Start-up of the program to its idle splash beside one bare Qt window built
# the same way, offscreen unless QT_QPA_PLATFORM says otherwise: wall time,
# CPU time and peak memory (medians of N paired runs, with the medians of
# the pairs' ratios), and the instructions of one run of each under
# callgrind when valgrind is present.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bench=build/bench/tarvena_startup_bench
medida=build/bench/tarvena_medida
[ -x "$bench" ] && [ -x "$medida" ] || scripts/build.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

echo "start-up, tarvena beside a bare window ($QT_QPA_PLATFORM):"
"$medida" "$runs" -- "$bench" -- "$bench" bare

if command -v valgrind >/dev/null; then
    instrucoes() {
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null \
            | awk '/Collected :/ { print $NF }'
    }
    programa=$(instrucoes "$bench")
    nua=$(instrucoes "$bench" bare)
    awk -v a="$programa" -v b="$nua" \
        'BEGIN { printf "instructions %.1f M beside %.1f M: %.2fx (callgrind, one run each)\n", a / 1e6, b / 1e6, a / b }'
fi
