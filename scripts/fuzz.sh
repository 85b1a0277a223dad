#!/usr/bin/env bash
# Builds the fuzz preset and runs every loader's libFuzzer target for a fixed time, starting from
# its seed corpus in fuzz/corpus/<name>; any crash, sanitizer report, broken property, leak or
# timeout fails the run, and the input that caused it is kept in build/fuzz/findings.
#
#   scripts/fuzz.sh [SECONDS]      (default 20 per target)
#
# Prints each target's executions per second and a closing "N passed, N failed" line.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds="${1:-${PROWL_FUZZ_SECONDS:-20}}"
prowl_install_deps
prowl_build fuzz fuzz_targets
cd "$PROWL_ROOT"
findings="$PROWL_ROOT/build/fuzz/findings"
mkdir -p "$findings"

passed=0
failed=0
for name in save prefs catalogue input_asset script scene; do
    target="build/fuzz/fuzz/fuzz_$name"
    work="$(mktemp -d "${TMPDIR:-/tmp}/prowl-fuzz-$name-XXXXXX")"
    log="$findings/$name.log"
    # New inputs go to the scratch corpus; the seeds in the tree are only read.
    status=0
    # Scratch files a target makes go to a folder of their own, removed with the corpus.
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/prowl-fuzz-scratch-XXXXXX")"
    TMPDIR="$scratch" "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work" "fuzz/corpus/$name" \
        >"$log" 2>&1 || status=$?
    rm -rf "$work" "$scratch"
    runs="$(grep -o 'stat::number_of_executed_units:[[:space:]]*[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)"
    rate="$(grep -o 'stat::average_exec_per_sec:[[:space:]]*[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)"
    if [ "$status" -eq 0 ]; then
        echo "fuzz_$name: $runs runs in ${seconds} s, $rate a second, nothing found"
        passed=$((passed + 1))
    else
        echo "fuzz_$name: FAILED (status $status); see $log"
        grep -m5 -E 'ERROR|SUMMARY|fuzz property|runtime error' "$log" || true
        failed=$((failed + 1))
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
