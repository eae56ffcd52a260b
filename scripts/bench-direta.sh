#!/usr/bin/env bash
# One recomputation of "Verificação direta" after a keystroke, for every
# effort, in the core and through the window, and a scan of the W family by
# "Perfis que atendem", each beside an empty recomputation in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/bench/tarvena_direta_bench
[ -x "$bench" ] || scripts/build.sh
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bench" --runs "${1:-51}"
