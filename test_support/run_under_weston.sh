#!/usr/bin/env bash
# run_under_weston.sh <command> [arguments...]
# Runs the command as a client of a Wayland compositor of its own: weston
# drawing in memory (headless, pixman), on a socket in a private runtime
# folder, so that runs side by side never meet. The command gets
# WAYLAND_DISPLAY (a full path), QT_QPA_PLATFORM=wayland and no X11 display;
# weston is stopped afterwards whatever the command's outcome, and its log is
# shown when it fails to start.
set -euo pipefail

runtime="$(mktemp -d)"
chmod 700 "$runtime"
socket=wayland-kinlume
# weston's desktop shell, as its users have it: weston 16's kiosk shell
# (Debian unstable) crashes inside its own request handler as a window that
# has just painted is destroyed, which any client may do.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --socket="$socket" --shell=desktop-shell.so \
    --width=1280 --height=1024 --idle-time=0 --no-config --log="$runtime/weston.log" &
weston=$!
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; rm -rf "$runtime"' EXIT

for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] && break
    if ! kill -0 "$weston" 2>/dev/null; then
        echo "weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.05
done
[ -S "$runtime/$socket" ] || { echo "weston made no socket in 10 s" >&2; exit 1; }

unset DISPLAY
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$runtime/$socket" QT_QPA_PLATFORM=wayland "$@"
