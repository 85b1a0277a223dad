#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to `prowl`.
# Without a display it says so and runs the headless demo.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

prowl_install_deps
prowl_build release prowl >/dev/null
binary="$PROWL_ROOT/build/release/apps/prowl/prowl"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${SDL_VIDEODRIVER:-}" != "offscreen" ]; then
    echo "No display found: running the headless demo instead."
    # The window-break demo unless a demo is named.
    case " $* " in
        *" --demo"*) exec "$binary" --headless "$@" ;;
        *) exec "$binary" --headless --demo "$@" ;;
    esac
fi
exec "$binary" "$@"
