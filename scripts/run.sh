#!/usr/bin/env bash
# Builds Molvap and opens it, in the working folder ./run that holds molvap.dat.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run-only
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOLVAP_TESTS=OFF \
  -DMOLVAP_BENCH=OFF >/dev/null
cmake --build build/release --target molvap
mkdir -p run
# The program reads its rate from molvap.dat in its working folder; 50 is the default pace.
[ -f run/molvap.dat ] || printf '50\r\n' > run/molvap.dat
cd run
exec ../build/release/molvap "$@"
