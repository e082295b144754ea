#!/usr/bin/env bash
# accessibility-bus.sh <command> [arguments...]
# Runs a command as a screen reader's session has it: on a session bus of
# its own with the accessibility bus (AT-SPI) started on it; both end with
# the command, whose exit status this returns. Run it on an X display with a
# window manager (test_support/desktop-session.sh).
set -euo pipefail
if [ "${KINLUME_ACCESSIBILITY_BUS:-}" != started ]; then
    KINLUME_ACCESSIBILITY_BUS=started exec dbus-run-session -- "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null' EXIT
"$@"
