#!/usr/bin/env bash
# Installs what is missing, builds (debug by default; PROWL_PRESET=asan or release to change)
# and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

preset="${PROWL_PRESET:-debug}"
prowl_install_deps
prowl_build "$preset"
cd "$PROWL_ROOT"
ctest --preset "$preset" --parallel "$(nproc 2>/dev/null || echo 2)" "$@"
