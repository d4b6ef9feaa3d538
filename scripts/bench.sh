#!/usr/bin/env bash
# Builds Molvap for release where needed, runs every benchmark and the measurements of the
# real program under Xvfb, and prints one table of the figures against their goals, with
# the date and the machine. Takes a few minutes; the figures are wall-clock sensitive, so
# run it on an otherwise quiet machine.
#   MOLVAP_BENCH_BUILD  build folder (default build/bench)
#   MOLVAP_BENCH_KEEP   folder to keep the raw JSON and logs in (default: a temporary one)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
command -v python3 >/dev/null || { echo "python3 is needed for the measurements" >&2; exit 1; }

load=$(cut -d' ' -f1-3 /proc/loadavg)
build=${MOLVAP_BENCH_BUILD:-build/bench}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOLVAP_TESTS=OFF >/dev/null
fi
if [ "$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")" != Release ]; then
  echo "$build is not a Release build" >&2
  exit 1
fi
cmake --build "$build" --target molvap molvap_bench molvap_bare_window >&2

out=${MOLVAP_BENCH_KEEP:-$(mktemp -d)}
mkdir -p "$out"
bench=$PWD/$build/bench/molvap_bench
program=$PWD/$build/molvap
reference=$PWD/$build/bench/molvap_bare_window
slow='FramesPerSecond|RunProcessorUse|Tour'

# Runs a step with its output in $out/NAME.log, shown only when the step fails.
step() {
  local name=$1
  shift
  "$@" >"$out/$name.log" 2>&1 || { cat "$out/$name.log" >&2; echo "$name failed" >&2; exit 1; }
}

echo "Micro-benchmarks (5 repetitions, median)..." >&2
step fast "$bench" --benchmark_filter="-($slow)" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
  --benchmark_out="$out/fast.json" --benchmark_out_format=json
echo "Frame rates, pump and tour on the real clock (about 30 s)..." >&2
step slow "$bench" --benchmark_filter="$slow" \
  --benchmark_out="$out/slow.json" --benchmark_out_format=json
echo "The real program and a bare Qt window under Xvfb (about 50 s)..." >&2
# In a session of its own bus, as on a desktop: without one, the accessibility bridge's first
# use has libdbus start a bus through X (about 30 ms before the first paint, on the first
# start only) and leave it running after the measurement.
session=()
if command -v dbus-run-session >/dev/null; then session=(dbus-run-session --); fi
step program "${session[@]}" sh -c 'python3 scripts/bench-x11.py "$1" --reference "$2" >"$3"' - \
  "$program" "$reference" "$out/program.json"

python3 scripts/bench-report.py --bench "$out/fast.json" "$out/slow.json" \
  --program "$out/program.json" --load "$load"

# The browser edition's figures (scripts/web-bench.mjs), among them its first paint against a
# bare page's (bench/web/), when the site is built (scripts/web.sh) and the test driver is
# installed (scripts/web-test.sh installs it).
if [ -f build/web/site/index.html ] && [ -d tests/web/node_modules/playwright-core ]; then
  echo "The browser edition in headless chromium and Lighthouse (a few minutes; Lighthouse's packages are installed from bench/web/ the first time)..." >&2
  step web node scripts/web-bench.mjs build/web/site
  echo
  cat "$out/web.log"
else
  echo "The browser edition was not measured: build it with scripts/web.sh --build-only and" \
    "install the test driver with scripts/web-test.sh first" >&2
fi
[ -n "${MOLVAP_BENCH_KEEP:-}" ] || rm -rf "$out"
