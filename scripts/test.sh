#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is formatted (scripts/format.sh), builds
# (debug by default; PROWL_PRESET=asan or release to change) and runs every test; then fuzzes
# every loader for a short while and kills the selling game 30 times (PROWL_SKIP_FUZZ=1 and
# PROWL_SKIP_KILLS=1 leave those out).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

preset="${PROWL_PRESET:-debug}"
prowl_install_deps
"$PROWL_ROOT/scripts/format.sh" --check
prowl_build "$preset"
cd "$PROWL_ROOT"
ctest --preset "$preset" --parallel "$(nproc 2>/dev/null || echo 2)" "$@"
if [ -z "${PROWL_SKIP_FUZZ:-}" ]; then "$PROWL_ROOT/scripts/fuzz.sh"; fi
if [ -z "${PROWL_SKIP_KILLS:-}" ]; then "$PROWL_ROOT/scripts/kill-test.sh" 30; fi
