#!/usr/bin/env bash
# Frames per second of the game in a window at 1280x720, drawn by SDL's offscreen driver (Mesa's
# software renderer here): driving down the main street, walking along the sidewalk, and standing
# in House1's living room looking into the room. `--view door` also stands there but faces the
# front door from close by, so the door's outline covers half the screen. Each view is timed
# over FRAMES frames, RUNS times, in a fresh new game (at 19:00, with the street lamps lit), or
# from a save at HOUR (12 for noon); the median and the range of the runs are printed.
#
#   bench/fps.sh [--binary PATH] [--runs N] [--frames N] [--view driving|on-foot|indoors|door]
#                [--hour HOUR]
#
# PATH defaults to the release build's game (build/release/apps/prowl/prowl).
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
binary="$here/build/release/apps/prowl/prowl"
runs=5
frames=600
views=(driving on-foot indoors)
hour=
while [[ $# -gt 0 ]]; do
    case "$1" in
        --binary) binary="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        --frames) frames="$2"; shift 2 ;;
        --view) views=("$2"); shift 2 ;;
        --hour) hour="$2"; shift 2 ;;
        *) echo "usage: $0 [--binary PATH] [--runs N] [--frames N] [--view NAME] [--hour HOUR]" >&2
           exit 2 ;;
    esac
done
[[ -x "$binary" ]] || { echo "no game at $binary: build the release preset first" >&2; exit 2; }

work="$(mktemp -d /tmp/prowl-fps.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# The steps that bring the player into the view; the timing starts a second after them.
setup() {
    case "$1" in
        driving)
            echo '{"do": "key", "key": "w", "down": true}' ;;
        on-foot)
            echo '{"do": "click", "target": "CarExitBtn"}'
            echo '{"do": "wait", "seconds": 3}'
            echo '{"do": "teleport", "target": "playerStartingTrans", "yaw": -90}'
            echo '{"do": "key", "key": "w", "down": true}' ;;
        indoors | door)
            echo '{"do": "click", "target": "CarExitBtn"}'
            echo '{"do": "wait", "seconds": 3}'
            echo "{\"do\": \"teleport\", \"position\": [-47.5, 1.1, 14.5], \"yaw\": $([[ $1 == door ]] && echo 180 || echo 0)}" ;;
    esac
}

# "<frame> <realTime>" of the snapshot with this label.
reading() {
    grep "\"label\":\"$2\"" "$1" | sed -E 's/.*"frame":([0-9]+),"time":[^,]*,"realTime":([0-9.eE+-]+).*/\1 \2/'
}

for view in "${views[@]}"; do
    script="$work/$view.jsonl"
    {
        echo '{"do": "wait", "seconds": 1}'
        setup "$view"
        echo '{"do": "wait", "seconds": 1}'
        echo '{"do": "snapshot", "label": "start"}'
        echo "{\"do\": \"wait\", \"frames\": $frames}"
        echo '{"do": "snapshot", "label": "end"}'
        echo '{"do": "quit"}'
    } > "$script"
    results=()
    for ((run = 1; run <= runs; run++)); do
        data="$work/data-$view-$run"
        if [[ -n "$hour" ]]; then
            mkdir -p "$data"
            echo "{\"TimeOfDay\": $hour}" > "$data/StorageData.json"
        fi
        snapshots="$work/$view-$run.jsonl"
        SDL_VIDEODRIVER=offscreen "$binary" --scene GamePlay --size 1280x720 --data-dir "$data" \
            --script "$script" --snapshots "$snapshots" > "$work/out.txt" 2>&1 ||
            { echo "$view: the game failed (see below)" >&2; tail -5 "$work/out.txt" >&2; exit 1; }
        read -r f0 t0 < <(reading "$snapshots" start)
        read -r f1 t1 < <(reading "$snapshots" end)
        results+=("$(awk -v f="$((f1 - f0))" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.1f", f / (t1 - t0) }')")
    done
    sorted="$(printf '%s\n' "${results[@]}" | sort -g)"
    median="$(echo "$sorted" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')"
    echo "$view: median $median fps ($(echo "$sorted" | head -1)-$(echo "$sorted" | tail -1)) over $runs runs of $frames frames: ${results[*]}"
done
