# Shared by scripts/test.sh and scripts/play.sh: install what is missing, configure, build.
# Sourced, not run.

PROWL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

prowl_missing_packages() {
    local missing=()
    local pkg
    while read -r pkg; do
        pkg="${pkg%%#*}"
        pkg="${pkg//[[:space:]]/}"
        [ -z "$pkg" ] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done < "$PROWL_ROOT/scripts/deps.txt"
    echo "${missing[@]}"
}

prowl_install_deps() {
    local missing
    missing="$(prowl_missing_packages)"
    [ -z "$missing" ] && return 0
    echo "Installing missing packages: $missing"
    local apt=(apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            apt=(sudo -n apt-get)
        elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
            apt=(sudo apt-get)
        else
            echo "Cannot install packages without root. Please install: $missing" >&2
            return 1
        fi
    fi
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -qq &&
        DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends $missing
}

# prowl_build PRESET [TARGET...]: configure once, then rebuild only what changed.
prowl_build() {
    local preset="$1"
    shift
    local dir="$PROWL_ROOT/build/$preset"
    if [ ! -f "$dir/build.ninja" ]; then
        cmake --preset "$preset" -S "$PROWL_ROOT" >/dev/null || return 1
    fi
    local jobs
    jobs="$(nproc 2>/dev/null || echo 2)"
    if [ "$#" -gt 0 ]; then
        cmake --build "$dir" --parallel "$jobs" --target "$@"
    else
        cmake --build "$dir" --parallel "$jobs"
    fi
}
