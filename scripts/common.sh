# Shared by start.sh and test.sh: where things are, and the Debian packages
# that building, running and testing Kinlume need.
set -euo pipefail

KINLUME_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev fonts-dejavu-core)
# openbox and xprop give the keyboard tests a desktop (test_support/desktop-session.sh);
# dbus, at-spi2-core and python3-pyatspi let a test read the program as a
# screen reader does, and orca is the screen reader that orca_test listens
# to (procps's pgrep finds it, and it finds itself with it); weston and
# qt6-wayland run it on Wayland; lintian checks the Debian package;
# qt6-gtk-platformtheme is the platform theme of GNOME sessions, which
# keyboard_gtk_theme_test loads.
TEST_PACKAGES=(xvfb xauth clang desktop-file-utils appstream dpkg-dev file openbox x11-utils dbus at-spi2-core
               python3-pyatspi orca procps lintian weston qt6-wayland qt6-gtk-platformtheme)
# The desktops people run, for gnome_test and kwin_test: a headless GNOME
# Shell (the shell, XWayland, a stand-in for logind in python3-dbusmock, the
# desktop portal that tells of the dark style) and a Plasma 6 KWin with
# Breeze and Plasma's platform theme, typed into through libei; ImageMagick
# reads their screenshots. Installed without recommends, where these are the
# desktops the tests are written for: GNOME 48 and Plasma 6.3, Debian 13's.
DESKTOP_PACKAGES=(gnome-shell mutter xwayland python3-dbusmock gir1.2-atspi-2.0 python3-gi gsettings-desktop-schemas
                  xdg-desktop-portal xdg-desktop-portal-gnome kwin-wayland kwin-common plasma-integration
                  kde-style-breeze libkscreen-bin libei1 imagemagick)

# Whether this is Debian 13, whose GNOME and Plasma the desktop tests are
# written for.
desktops_tested() {
    [ "$(. /etc/os-release && echo "${ID:-}:${VERSION_ID:-}")" = debian:13 ]
}

# Installs the Debian packages that are missing: as root with apt-get; for
# anyone else it prints the exact command and stops.
# With --no-install-recommends first, installs only what the packages need.
ensure_packages() {
    local missing=()
    local package
    local options=()
    if [ "${1:-}" = --no-install-recommends ]; then
        options=(--no-install-recommends)
        shift
    fi
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq "${options[@]}" "${missing[@]}" >/dev/null
    else
        echo "Kinlume needs these Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${options[*]} ${missing[*]}" >&2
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
