# shellcheck shell=bash
# The Debian packages that the scripts need, and the means to install those that are missing.

play_packages=(
    g++ cmake ninja-build pkgconf xdg-utils
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libturbojpeg0-dev
    libcurl4-openssl-dev libicu-dev ca-certificates libjansson-dev libpugixml-dev
    libcairo2-dev librsvg2-dev libgdk-pixbuf-2.0-dev libfontconfig-dev fonts-league-spartan
)
test_packages=(libgtest-dev libgmock-dev libjpeg-dev libssl-dev default-jdk-headless xvfb xdotool libnss-wrapper)
lint_packages=(clang-format clang-tidy)
fresh_machine_packages=(mmdebstrap)

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see the README for the packages to install." >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing what is missing: ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        local refused=""
        if ! command -v sudo >/dev/null; then
            refused="there is no sudo here"
        elif ! sudo -v; then # asks for the password here, before the package manager's output goes to the log
            refused="sudo did not let you in"
        fi
        if [[ $refused ]]; then
            echo "They cannot be installed: $refused. As root, run" \
                "'apt-get update && apt-get install --no-install-recommends ${missing[*]}', then this again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    # The package manager's own output runs to a thousand lines or more: it goes to a log, named only on failure.
    local log
    log=$(mktemp "${TMPDIR:-/tmp}/zelvor-install.XXXXXX.log")
    if "${as_root[@]}" apt-get update >"$log" 2>&1 &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
        rm -f "$log"
        echo "Done: they are installed."
    else
        echo "The install failed. What the package manager said is in $log" >&2
        return 1
    fi
}
