#!/usr/bin/env bash
# Builds Kinlume and its benchmarks in Release (in build-bench) and runs them:
# start-up on Qt's offscreen platform, on an X11 server (Xvfb) and on a
# Wayland compositor (headless weston), each against the bare window on the
# same one, with the instructions to the first paint counted by callgrind on
# X11 and Wayland; the reading runs on the offscreen platform. Prints each
# figure with its goal and PASS or FAIL; exits non-zero when a goal is missed.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth weston qt6-wayland valgrind
BUILD="$KINLUME_ROOT/build-bench"
cmake -S "$KINLUME_ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DKINLUME_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target kinlume bare_window texts_window startup_bench form_bench >/dev/null

# The start-up benchmark gives each start a home of its own; the other one
# gets a runtime folder of its own here.
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
status=0
startup=("$BUILD/bench/startup_bench" "$BUILD/app/kinlume" "$BUILD/bench/bare_window" "$BUILD/bench/texts_window" 20)
# The most instructions to the first paint, as a multiple of the floor of
# Kinlume's own first frame (its texts and pictures in a plain window), on
# X11 and on Wayland.
x11_instructions=1.10
wayland_instructions=1.06
echo "Machine: $(nproc) cores, $(uname -m); load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
QT_QPA_PLATFORM=offscreen "${startup[@]}" || status=1
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "${startup[@]}" "$x11_instructions" || status=1
bash "$KINLUME_ROOT/test_support/run_under_weston.sh" "${startup[@]}" "$wayland_instructions" || status=1
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" "$BUILD/bench/form_bench" || status=1
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ "$status" -eq 0 ]; then echo "All benchmark goals met."; else echo "Some benchmark goals were missed." >&2; fi
exit "$status"
