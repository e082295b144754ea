#!/usr/bin/env bash
# desktop-session.sh <command> [arguments...]
# Runs a command on a desktop of its own, as a user's session would give it:
# an X server (Xvfb) on a free display and the openbox window manager, which
# activates windows and hands the focus back when a modal box closes. Both
# end with the command, whose exit status this returns.
set -euo pipefail

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
stop_desktop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    wm_pid=""
    xvfb_pid=""
}
trap 'stop_desktop; rm -rf "$work"' EXIT

# Tries for a few seconds until `$@` succeeds; fails if it never does or if
# the process `$watched` ends meanwhile.
wait_until() {
    local watched="$1"
    shift
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        kill -0 "$watched" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
display_written() { grep -q '^[0-9]' "$work/display"; }
server_answers() { xprop -root >/dev/null; }
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Starts the X server and the window manager; fails, saying why, if either
# does not come up.
start_desktop() {
    # A display number picked at random, not the lowest free one: a number
    # that another X server (another test, another user's) is giving up can
    # stay unreachable for a moment, its socket removed under the new server
    # as the old one ends. Xvfb writes the number once it listens, and ends
    # if the number is taken. It stays up when its last client leaves.
    : >"$work/display"
    Xvfb ":$((RANDOM % 30000 + 100))" -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    if ! wait_until "$xvfb_pid" display_written; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$work/display")"
    unset WAYLAND_DISPLAY
    if ! wait_until "$xvfb_pid" server_answers; then
        echo "The X server on $DISPLAY does not answer:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    # The window manager is ready once it names itself on the root window.
    if ! wait_until "$wm_pid" wm_running; then
        echo "openbox did not start on $DISPLAY:" >&2
        cat "$work/openbox.log" "$work/xvfb.log" >&2
        return 1
    fi
}

for attempt in 1 2 3; do
    start_desktop && break
    stop_desktop
    if [ "$attempt" = 3 ]; then
        echo "No desktop after three tries." >&2
        exit 1
    fi
    echo "Starting the desktop again." >&2
done

status=0
"$@" || status=$?
exit "$status"
