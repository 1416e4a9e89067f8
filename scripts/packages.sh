# shellcheck shell=bash
# The Debian packages that the scripts need, and the means to install those that are missing.

play_packages=(
    g++ cmake ninja-build pkgconf xdg-utils
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libturbojpeg0-dev
    libcurl4-openssl-dev ca-certificates libjansson-dev libpugixml-dev
    libcairo2-dev librsvg2-dev libgdk-pixbuf-2.0-dev libfontconfig-dev fonts-league-spartan
)
test_packages=(libgtest-dev libgmock-dev libssl-dev default-jdk-headless xvfb xdotool)
lint_packages=(clang-format clang-tidy)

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

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
