#!/usr/bin/env bash
# Installs what is missing, builds everything (Debug, with address and undefined-behaviour
# sanitizers) and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
build="${PRANKSTER_TEST_BUILD_DIR:-build-test}"
jobs="$(nproc)"
# Line tables are enough for sanitizer reports and keep the build a third of its full-debug size.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DPRANKSTER_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
# GL drivers keep allocations for the life of the process; the list names only their libraries.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build"
ctest --output-on-failure -j"$jobs" --timeout 900
