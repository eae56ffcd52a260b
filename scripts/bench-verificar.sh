#!/usr/bin/env bash
# The checker's speed and memory, each figure beside its baseline from the
# same run (medians; the machine may be shared, so the ratios are what
# count):
# - case checks per second in one process, the examples of every effort in
#   turn, from their texts in memory and from their files;
# - one whole process of tarvena-verificar on one case beside `true` and
#   beside a minimal program that only parses the same JSON with
#   nlohmann-json and prints a line (paired runs, alternating order);
# - peak memory of 10 000 cases with and without --json.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-31}
bin=build/bench
for p in "$bin/tarvena_verificar_bench" "$bin/tarvena_json_minimo" build/tarvena-verificar; do
    [ -x "$p" ] || { scripts/build.sh; break; }
done

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Checks per second in one process.
memoria=() arquivos=()
for _ in $(seq 5); do
    read -r _ m _ a _ < <("$bin/tarvena_verificar_bench" examples/*.tarvena)
    memoria+=("$m")
    arquivos+=("$a")
done
printf 'in process, from memory: median %s checks/s (5 runs of 20000)\n' "$(printf '%s\n' "${memoria[@]}" | median)"
printf 'in process, from files:  median %s checks/s (5 runs of 20000)\n' "$(printf '%s\n' "${arquivos[@]}" | median)"

# One process: milliseconds of one run of a command.
ms() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || true
    local end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) * 1000 }'
}
caso=examples/flexao-i-laminado.tarvena
t_true=() t_json=() t_ver=() r_true=() r_json=()
for i in $(seq "$runs"); do
    if (( i % 2 )); then
        a=$(ms /bin/true); b=$(ms "$bin/tarvena_json_minimo" "$caso"); c=$(ms build/tarvena-verificar "$caso")
    else
        c=$(ms build/tarvena-verificar "$caso"); b=$(ms "$bin/tarvena_json_minimo" "$caso"); a=$(ms /bin/true)
    fi
    t_true+=("$a") t_json+=("$b") t_ver+=("$c")
    r_true+=("$(ratio "$c" "$a")") r_json+=("$(ratio "$c" "$b")")
done
printf 'one process on one case: tarvena-verificar %s ms, true %s ms, minimal JSON program %s ms (medians of %d)\n' \
    "$(printf '%s\n' "${t_ver[@]}" | median)" "$(printf '%s\n' "${t_true[@]}" | median)" \
    "$(printf '%s\n' "${t_json[@]}" | median)" "$runs"
printf '  ratio to true: %s; ratio to the minimal JSON program: %s (medians of the pairs)\n' \
    "$(printf '%s\n' "${r_true[@]}" | median)" "$(printf '%s\n' "${r_json[@]}" | median)"

# Peak memory of 10 000 cases, with and without --json.
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
exemplos=(examples/*.tarvena)
for i in $(seq 0 9999); do
    cp "${exemplos[i % ${#exemplos[@]}]}" "$pasta/caso$i.tarvena"
done
kb() { { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null || true; } | tail -n 1; }
com=() sem=()
for _ in $(seq 3); do
    sem+=("$(kb build/tarvena-verificar "$pasta"/*.tarvena)")
    com+=("$(kb build/tarvena-verificar --json "$pasta"/*.tarvena)")
done
m_sem=$(printf '%s\n' "${sem[@]}" | median)
m_com=$(printf '%s\n' "${com[@]}" | median)
printf 'peak memory of 10000 cases: --json %.1f MB, without %.1f MB: ratio %s (medians of 3)\n' \
    "$(awk -v k="$m_com" 'BEGIN { print k / 1024 }')" "$(awk -v k="$m_sem" 'BEGIN { print k / 1024 }')" \
    "$(ratio "$m_com" "$m_sem")"
