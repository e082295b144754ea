#!/usr/bin/env bash
# screen_reader_test.sh <kinlume executable>
# Runs screen_reader_test.py as a screen reader would meet Kinlume: on a
# session bus of its own with the accessibility bus started on it. Run it
# on an X display with a window manager (testing/desktop-session.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ "${KINLUME_SCREEN_READER_BUS:-}" != started ]; then
    KINLUME_SCREEN_READER_BUS=started exec dbus-run-session -- "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null' EXIT
/usr/bin/python3 "$here/screen_reader_test.py" "$1"
