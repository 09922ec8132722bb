#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   scripts/test.sh            the normal build
#   scripts/test.sh sanitize   with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
bash scripts/install-deps.sh
bash scripts/build.sh "$preset" "$@"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset"
