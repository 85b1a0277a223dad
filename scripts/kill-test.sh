#!/usr/bin/env bash
# Kills the game at random moments while it sells at the pawn shop, and checks after every kill
# that the save on disk is whole and consistent: the coins plus the value of what the player
# still owns never change, and the game starts again on it.
#
#   scripts/kill-test.sh [KILLS]        (default 30; PROWL_PRESET picks the build, default debug,
#                                        or PROWL_GAME names a built prowl to use as it is)
#
# Prints one line per problem and a closing "N passed, N failed" line; exits 1 on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

kills="${1:-30}"
preset="${PROWL_PRESET:-debug}"
if [ -n "${PROWL_GAME:-}" ]; then
    prowl="$PROWL_GAME"
else
    prowl_install_deps
    prowl_build "$preset" prowl
    prowl="$PROWL_ROOT/build/$preset/apps/prowl/prowl"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/prowl-kill-XXXXXX")"
trap 'rm -rf "$work"' EXIT
data="$work/data"
save="$data/StorageData.json"
mkdir -p "$data"

# What the player owns at the start of a round: 100 coins, ten radios in the bag and four hundred
# televisions in the boot, 61,100 coins in all.
seed_save() {
    cat >"$save" <<'EOF'
{"totalCoins":100,"totalLevels":0,"playerDestination":1,"TimeOfDay":19.0,"playerInventoryItems":[{"Name":"Radio","Quantity":10,"Weight":10.0,"SalePrice":1000,"IsInventoryItem":true,"CanBeInHand":false,"Type":0},{"Name":"TV","Quantity":400,"Weight":4800.0,"SalePrice":60000,"IsInventoryItem":false,"CanBeInHand":false,"Type":0}],"environmentIniItems":[],"handInventoryItems":["","",""]}
EOF
    rm -f "$save.bak"
}
readonly total=61100

# From the City to the pawn shop's sell screen, then the sell button pressed again and again.
sell="$work/sell.jsonl"
{
    echo '# scene: GamePlay'
    echo '{"do": "wait", "seconds": 1.5}'
    echo '{"do": "click", "target": "CarExitBtn"}'
    echo '{"do": "wait", "seconds": 3}'
    echo '{"do": "teleport", "position": [-24.0, 1.2, 2.0], "yaw": 90}'
    echo '{"do": "key", "key": "w", "down": true}'
    echo '{"do": "wait", "seconds": 1.5}'
    echo '{"do": "key", "key": "w", "down": false}'
    echo '{"do": "wait", "seconds": 0.5}'
    echo '{"do": "click", "target": "destinationBtn02"}'
    echo '{"do": "wait", "seconds": 8}'
    echo '{"do": "look_at", "target": "ShopKeeper/Head"}'
    echo '{"do": "wait", "seconds": 0.5}'
    echo '{"do": "key", "key": "f"}'
    echo '{"do": "wait", "seconds": 1}'
    # A sale needs its row chosen: the televisions, which a round never sells out.
    echo '{"do": "click", "target": "TVRow"}'
    for _ in $(seq 600); do
        echo '{"do": "click", "target": "sellBtn"}'
        echo '{"do": "wait", "frames": 1}'
    done
    echo '{"do": "quit"}'
} >"$sell"
# A start of the game that only looks: the save loaded, the coins shown.
look="$work/look.jsonl"
printf '%s\n' '# scene: GamePlay' '{"do": "wait", "seconds": 1}' '{"do": "quit"}' >"$look"

# The sale value of every stack in the save.
stock() {
    local sum=0 price
    for price in $(grep -o '"SalePrice":[0-9]*' "$save" 2>/dev/null | cut -d: -f2); do
        sum=$((sum + price))
    done
    echo "$sum"
}
# The save's coins plus the value of its stacks; empty when the file cannot be read so.
owned() {
    local coins
    coins="$(grep -o '"totalCoins":[0-9]*' "$save" 2>/dev/null | head -1 | cut -d: -f2)" || true
    [ -n "$coins" ] || return 0
    echo $((coins + $(stock)))
}

failed=0
passed=0
selling=0  # kills that came after at least one sale of their run
report() {
    echo "kill $1: $2"
    failed=$((failed + 1))
}

seed_save
for kill in $(seq "$kills"); do
    # Fresh goods when most are sold.
    if [ "$(stock)" -lt 3000 ]; then seed_save; fi
    before="$(stock)"
    "$prowl" --headless --data-dir "$data" --script "$sell" --snapshots /dev/null \
        >"$work/out.txt" 2>"$work/err.txt" &
    pid=$!
    # Anywhere from the start-up to the middle of the selling.
    sleep "$(awk -v seed="$RANDOM$kill" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 1.2 }')"
    kill -9 "$pid" 2>/dev/null || true
    status=0
    wait "$pid" 2>/dev/null || status=$?
    if [ "$status" -ne 137 ] && [ "$status" -ne 0 ]; then
        report "$kill" "the game ended with status $status: $(grep -m1 -E 'error|Error' "$work/err.txt" || true)"
        continue
    fi
    if [ ! -f "$save" ]; then
        report "$kill" "no save left"
        continue
    fi
    now="$(owned)"
    if [ "$now" != "$total" ]; then
        report "$kill" "the save holds ${now:-an unreadable record} instead of $total coins in all"
        seed_save
        continue
    fi
    passed=$((passed + 1))
    if [ "$(stock)" -lt "$before" ]; then selling=$((selling + 1)); fi
done

# The game starts again on what the kills left, with nothing to complain about, and the coin
# preference agrees with the save.
if ! "$prowl" --headless --data-dir "$data" --script "$look" --snapshots /dev/null \
    >"$work/out.txt" 2>"$work/err.txt"; then
    report "restart" "the game does not start again: $(tail -3 "$work/err.txt")"
elif grep -q -E '\[error\]|unusable' "$work/err.txt"; then
    report "restart" "$(grep -m1 -E '\[error\]|unusable' "$work/err.txt")"
else
    coins="$(grep -o '"totalCoins":[0-9]*' "$save" | cut -d: -f2)"
    pref="$(grep -o '"Coins": [0-9]*' "$data/prefs.json" | cut -d' ' -f2)"
    [ "$coins" = "$pref" ] || report "restart" "the preference Coins is $pref, the save $coins"
fi
leftovers="$(find "$data" -maxdepth 1 -name '*.tmp.*' | wc -l)"
[ "$leftovers" -eq 0 ] || report "restart" "$leftovers temporaries of interrupted saves are left"

# A run where no kill came during a sale has not tested what it is for.
if [ "$kills" -ge 10 ] && [ "$selling" -eq 0 ]; then
    report "all" "no kill came while the game was selling: the sell loop no longer sells"
fi
echo "Kill test: $kills kills of the game ($selling while it was selling), $passed consistent saves"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
