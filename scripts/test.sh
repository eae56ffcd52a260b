#!/usr/bin/env bash
# Installs what the build needs, builds with warnings as errors and runs every
# test offscreen. TARVENA_SANITIZE=1 builds with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DTARVENA_WERROR=ON -DTARVENA_SANITIZE="${TARVENA_SANITIZE:-OFF}"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$(nproc)"
