#!/usr/bin/env bash
# Builds Kinlume and runs the whole test suite (installing what it needs):
# first the ordinary build with warnings as errors, then the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, and last the libFuzzer
# targets, built with clang and run for a bounded time each.
# KINLUME_TEST_STAGES picks stages from "warnings sanitizers fuzzers" (all
# three unless set).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

stages=" ${KINLUME_TEST_STAGES:-warnings sanitizers fuzzers} "
for name in $stages; do
    case "$name" in
        warnings|sanitizers|fuzzers) ;;
        *) echo "KINLUME_TEST_STAGES: no stage '$name' (there are warnings, sanitizers and fuzzers)" >&2; exit 2 ;;
    esac
done

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# On Debian 13 the suite also runs on headless GNOME and Plasma desktops.
desktop_tests=OFF
if desktops_tested; then
    ensure_packages --no-install-recommends "${DESKTOP_PACKAGES[@]}"
    desktop_tests=ON
fi

run_suite() {
    local dir="$1"
    shift
    echo "== Building and testing in ${dir#"$KINLUME_ROOT"/}"
    configure_and_build "$dir" -DKINLUME_WERROR=ON -DKINLUME_DESKTOP_TESTS="$desktop_tests" "$@"
    # On a session bus of its own, which ends with the run: without one, every
    # program that starts on X would launch a bus of its own and leave it behind.
    # Tests run side by side, one more than the cores: each has a display, a
    # bus and a home of its own, and the longest spend most of their time
    # waiting on a screen reader.
    (cd "$dir" && dbus-run-session -- ctest --output-on-failure --timeout 900 --parallel "$(($(nproc) + 1))")
}

# Each stage says how long it took.
stage() {
    local name=$1 started=$SECONDS
    shift
    if [[ $stages == *" $name "* ]]; then
        "$@"
        echo "== Stage $name: $((SECONDS - started)) s"
    fi
}

stage warnings run_suite "$KINLUME_ROOT/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo
stage sanitizers run_suite "$KINLUME_ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DKINLUME_SANITIZE=ON

run_fuzzers() {
    local dir="$KINLUME_ROOT/build-fuzz"
    local seconds="${KINLUME_FUZZ_SECONDS:-20}"
    echo "== Building and running the fuzzers in ${dir#"$KINLUME_ROOT"/} (${seconds} s each)"
    # libFuzzer and the sanitizers' runtimes for clang; only recommended by clang.
    ensure_packages libclang-rt-dev
    cmake -S "$KINLUME_ROOT" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKINLUME_FUZZ=ON -DKINLUME_BUILD_TESTS=OFF >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" --target startup_fuzz person_entry_fuzz
    local fuzzer
    for fuzzer in startup_fuzz person_entry_fuzz; do
        mkdir -p "$dir/corpus/$fuzzer" "$dir/artifacts"
        local log="$dir/$fuzzer.log"
        if ! QT_QPA_PLATFORM=offscreen \
            LSAN_OPTIONS="suppressions=$KINLUME_ROOT/cmake/lsan.supp:print_suppressions=0" \
            UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
            "$dir/fuzz/$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="$dir/artifacts/$fuzzer-" "$dir/corpus/$fuzzer" >"$log" 2>&1; then
            grep -v "propagateSizeHints" "$log" | tail -n 60 >&2
            echo "$fuzzer found a fault; the input that shows it is in $dir/artifacts" >&2
            exit 1
        fi
        echo "$fuzzer: $(grep -E "^stat::number_of_executed_units" "$log" | grep -oE "[0-9]+$") inputs in ${seconds} s, no fault"
    done
}

stage fuzzers run_fuzzers
