#!/usr/bin/env bash
# Builds Kinlume (installing what it needs) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kinlume is a desktop program and needs a graphical session: no display was found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    exit 1
fi
ensure_packages "${BUILD_PACKAGES[@]}"
configure_and_build "$KINLUME_ROOT/build" -DCMAKE_BUILD_TYPE=Release -DKINLUME_BUILD_TESTS=OFF
exec "$KINLUME_ROOT/build/app/kinlume"
