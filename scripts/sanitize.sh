#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/
# and runs the suite there. A report ends the program that makes it, so its test fails; the
# end-to-end tests also fail on a report in the program's standard error. The Debian
# package's test is left out: a sanitized program's package is no package to check.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONVARA_SANITIZE=ON "$@"
cmake --build build-sanitize
# Leaks are not looked for here: a test that ends while a bus call or a bus handshake is
# still on its way leaves what that call holds, and Qt's and Wayland's libraries keep
# allocations to the end. The fuzz run (scripts/fuzz.sh) looks for leaks of the form reader
# and the controls. Pass ASAN_OPTIONS=detect_leaks=1 to see them here.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0:detect_stack_use_after_return=0}"
# The sanitized program answers a few times slower: the tests' limits for "at once" grow.
export SONVARA_TEST_SLOWER="${SONVARA_TEST_SLOWER:-3}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/support/lsan-suppressions.txt}"
ctest --test-dir build-sanitize --output-on-failure -j2 --timeout 600 -E '^debian_package$'
