# Shared by start.sh and test.sh: where things are, and the Debian packages
# that building, running and testing Kinlume need.
set -euo pipefail

KINLUME_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev fonts-dejavu-core)
# openbox and xprop give the keyboard tests a desktop (test_support/desktop-session.sh);
# dbus, at-spi2-core and python3-pyatspi let a test read the program as a
# screen reader does, and orca is the screen reader that orca_test listens
# to (procps's pgrep finds it, and it finds itself with it); weston and
# qt6-wayland run it on Wayland; lintian checks the Debian package.
TEST_PACKAGES=(xvfb xauth clang desktop-file-utils appstream dpkg-dev file openbox x11-utils dbus at-spi2-core
               python3-pyatspi orca procps lintian weston qt6-wayland)
# A Plasma 6 desktop for kwin_test, where Debian has one (13 and later;
# Debian 12 has Plasma 5).
if [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 12 ]; then
    TEST_PACKAGES+=(kwin-wayland kwin-common plasma-integration kde-style-breeze libkscreen-bin xwayland libei1
                    python3-gi imagemagick)
fi

# Installs the Debian packages that are missing: as root with apt-get; for
# anyone else it prints the exact command and stops.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq "${missing[@]}" >/dev/null
    else
        echo "Kinlume needs these Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# configure_and_build <build dir> [cmake options...]
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$KINLUME_ROOT" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
