#!/usr/bin/env bash
# Builds Molvap with its tests and runs every test, headless: once in an optimised build
# with debug information, then the browser edition's test in headless chromium, then once
# more with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

# The browser edition: the same program built to WebAssembly, checked in headless chromium
# and Firefox. Its compiler, browsers and node are installed here, so one that is still
# missing afterwards is a fault: --strict fails the run and names it, where a skip would let
# the test command pass with no browser check run.
scripts/install-web-deps.sh
scripts/web-test.sh --strict

if [ "${MOLVAP_SKIP_SANITIZERS:-}" != 1 ]; then
  cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMOLVAP_SANITIZE=ON \
    -DMOLVAP_BENCH=OFF >/dev/null
  cmake --build build/sanitize -j "$jobs"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # The sanitized build is several times slower: the random-input test takes a tenth of its
  # events there (the optimised run above makes the full 100,000 of each seed).
  MOLVAP_SOAK_EVENTS=10000 ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
fi
