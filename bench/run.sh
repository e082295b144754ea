#!/usr/bin/env bash
# Builds Kinlume and its benchmarks in Release (in build-bench) and runs them
# all on Qt's offscreen platform. Prints each figure with its goal and PASS or
# FAIL; exits non-zero when a goal is missed.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
BUILD="$KINLUME_ROOT/build-bench"
cmake -S "$KINLUME_ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DKINLUME_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target kinlume bare_window startup_bench form_bench >/dev/null

export QT_QPA_PLATFORM=offscreen
# The start-up benchmark gives each start a home of its own; the other one
# gets a runtime folder of its own here.
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
status=0
echo "Machine: $(nproc) cores, $(uname -m); Qt on the offscreen platform"
"$BUILD/bench/startup_bench" "$BUILD/shell/kinlume" "$BUILD/bench/bare_window" 20 || status=1
XDG_RUNTIME_DIR="$runtime" "$BUILD/bench/form_bench" || status=1
if [ "$status" -eq 0 ]; then echo "All benchmark goals met."; else echo "Some benchmark goals were missed." >&2; fi
exit "$status"
