#!/usr/bin/env bash
# The catalogue picker's first opening in a process and its later ones,
# beside the same of a window holding an empty table, offscreen: N pairs of
# processes, one of each in turn (each gives its first opening and the
# median of 15 later ones); medians, and the medians of the pairs' ratios.
# Once in fresh processes, once after a window with text has loaded the
# fonts in both.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
bench=build/bench/tarvena_catalogo_bench
[ -x "$bench" ] || scripts/build.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
m() { printf '%s\n' "$@" | median; }
compara() {
    local rotulo=$1 extra=$2
    local cp1=() cp2=() vz1=() vz2=() r1=() r2=() a b c d
    for i in $(seq "$runs"); do
        if (( i % 2 )); then
            read -r _ a _ b _ < <("$bench" catalogo 15 $extra 2>/dev/null)
            read -r _ c _ d _ < <("$bench" vazia 15 $extra 2>/dev/null)
        else
            read -r _ c _ d _ < <("$bench" vazia 15 $extra 2>/dev/null)
            read -r _ a _ b _ < <("$bench" catalogo 15 $extra 2>/dev/null)
        fi
        cp1+=("$a") cp2+=("$b") vz1+=("$c") vz2+=("$d")
        r1+=("$(awk -v x="$a" -v y="$c" 'BEGIN { print x / y }')")
        r2+=("$(awk -v x="$b" -v y="$d" 'BEGIN { print x / y }')")
    done
    echo "$rotulo:"
    printf '  first opening: catalogue window %s ms beside an empty table window %s ms: %.2fx\n' \
        "$(m "${cp1[@]}")" "$(m "${vz1[@]}")" "$(m "${r1[@]}")"
    printf '  later ones:    catalogue window %s ms beside an empty table window %s ms: %.2fx\n' \
        "$(m "${cp2[@]}")" "$(m "${vz2[@]}")" "$(m "${r2[@]}")"
}
compara "in a fresh process" ""
compara "after a window with text (the fonts loaded, as after the splash)" aquecido
printf '(medians of %d pairs of processes; ratios are the medians of the pairs)\n' "$runs"
