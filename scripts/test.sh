#!/usr/bin/env bash
# Builds everything with warnings as errors, once normally (build/) and once
# with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and runs
# the tests of both. Stops at the first failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/deps.sh
export QT_QPA_PLATFORM=offscreen

build_and_test() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLORVANE_WERROR=ON "$@"
  cmake --build "$dir" -j"$(nproc)"
  ctest --test-dir "$dir" --output-on-failure
}

build_and_test build -DLORVANE_SANITIZE=OFF

# Qt's offscreen platform does not free everything at exit, so leak reports
# would only be noise.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build_and_test build-asan -DLORVANE_SANITIZE=ON
