#!/usr/bin/env bash
# Builds Kinlume and runs the whole test suite (installing what it needs):
# first the ordinary build with warnings as errors, then the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

run_suite() {
    local dir="$1"
    shift
    echo "== Building and testing in ${dir#"$KINLUME_ROOT"/}"
    configure_and_build "$dir" -DKINLUME_WERROR=ON "$@"
    (cd "$dir" && ctest --output-on-failure --timeout 900)
}

run_suite "$KINLUME_ROOT/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite "$KINLUME_ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DKINLUME_SANITIZE=ON
