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
for p in "$bin/tarvena_verificar_bench" "$bin/tarvena_json_minimo" "$bin/tarvena_medida" build/tarvena-verificar; do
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

# One process on one case, beside `true` and beside the minimal JSON program.
caso=examples/flexao-i-laminado.tarvena
echo "one process on one case, tarvena-verificar beside true:"
"$bin/tarvena_medida" "$runs" -- build/tarvena-verificar "$caso" -- /bin/true
echo "one process on one case, tarvena-verificar beside the minimal JSON program:"
"$bin/tarvena_medida" "$runs" -- build/tarvena-verificar "$caso" -- "$bin/tarvena_json_minimo" "$caso"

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
