#!/usr/bin/env bash
# Drives the real main window with EVENTS random user events (default a million) from a
# fresh seed, checking after every event that the state is sound, and reports the seed,
# the figures and the outcome. Repeat a run with MOLVAP_SOAK_SEED=<seed>.
#
#   scripts/random-input.sh [EVENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-1000000}
build=build/random-input

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOLVAP_BENCH=OFF >/dev/null
cmake --build "$build" --target test_soak -j "$(nproc)"

log=$build/random-input.log
status=0
MOLVAP_SOAK_EVENTS=$events "$build/tests/test_soak" --gtest_filter='RandomInputTest.FreshSeed*' \
  >"$log" 2>&1 || status=$?

grep '^\[soak\]' "$log" || true
if [ "$status" -ne 0 ]; then
  # The report of the first broken rule, with the events that led there.
  sed -n '/Failure/,/^\[  FAILED/p' "$log" | head -n 80
  echo "random input: FAILED (log in $log)"
  exit 1
fi
echo "random input: $events events, every rule kept"
