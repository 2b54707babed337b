# Shared by the scripts: installs the Debian packages that are missing and configures a preset.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

missing_packages() {
    local wanted
    wanted=$(grep -v '^#' "$root/scripts/packages" | grep -v '^$')
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
    done
}

install_packages() {
    local missing
    missing=$(missing_packages)
    [ -z "$missing" ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Please install these packages: $missing" >&2
        return 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
        # Asks for the password (when sudo wants one) before the output below goes to the log.
        sudo -v
    fi
    # shellcheck disable=SC2086
    echo "Installing:" $missing
    # sudo passes on no environment of its own accord, so the front end is named inside it. The output is kept
    # out of sight unless something fails.
    local log
    log=$(mktemp)
    # shellcheck disable=SC2086
    if ! { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing; } >"$log" 2>&1 </dev/null; then
        cat "$log" >&2
        rm -f "$log"
        echo "Installing the packages failed." >&2
        return 1
    fi
    rm -f "$log"
}

# Configures the preset and builds it whole, or only the targets named after it.
configure_and_build() {
    local preset=$1
    shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "${KELVANE_JOBS:-$(nproc)}" "${targets[@]}"
}
