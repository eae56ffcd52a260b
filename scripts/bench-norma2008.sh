#!/usr/bin/env bash
# The 2008 check beside the 1986 check of the same member, in one process:
# for every example case, the median time per check of each edition (31
# rounds of 2000, interleaved) and their ratio. A benchmark, not a test.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bench/tarvena_norma2008_bench
[ -x "$bin" ] || cmake --build build -j6 --target tarvena_norma2008_bench
"$bin" examples/*.tarvena
