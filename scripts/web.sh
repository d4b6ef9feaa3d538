#!/usr/bin/env bash
# Builds the browser edition (CMake's molvap_site target) into build/web/site/ and the
# single offline file build/web/molvap.html, then serves the site at
# http://127.0.0.1:8000/ until stopped, as docs/browser.md asks of a server: the .br or
# .gz beside a file when the browser takes it, and the hashed names kept for a year
# (scripts/serve-site.mjs). --build-only stops after the build.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/install-web-deps.sh

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# The stamp table is rendered with Qt on the desktop side first.
cmake -S . -B build/web-host -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOLVAP_TESTS=OFF \
      -DMOLVAP_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build/web-host --target molvap_bake_stamps

cmake -S . -B build/web -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake \
      -DCMAKE_BUILD_TYPE=Release -DMOLVAP_BAKE_STAMPS="$PWD/build/web-host/molvap_bake_stamps" \
      "${launcher[@]}" >/dev/null
# The program, the page's files and the single offline file (platform/web/WebEdition.cmake).
cmake --build build/web --target molvap_site

site=build/web/site
echo "Built $site ($(stat -c %s build/web/files/molvap.wasm) bytes of wasm) and build/web/molvap.html"

[ "${1:-}" = "--build-only" ] && exit 0
exec node scripts/serve-site.mjs "$site" 8000
