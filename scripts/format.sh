#!/usr/bin/env bash
# Formats every C++ file of the tree with the tree's .clang-format; with --check it changes
# nothing and fails, naming the files, when one is not formatted.
#
#   scripts/format.sh [--check]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$PROWL_ROOT"

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    if ! clang-format --dry-run -Werror "${files[@]}"; then
        echo "Not formatted: run scripts/format.sh" >&2
        exit 1
    fi
else
    clang-format -i "${files[@]}"
fi
