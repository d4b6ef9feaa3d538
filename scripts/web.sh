#!/usr/bin/env bash
# Builds the browser edition into build/web/site/ and the single offline file
# build/web/molvap.html, then serves the site at
# http://127.0.0.1:8000/ until stopped. --build-only stops after the build.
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
cmake --build build/web --target molvap

site=build/web/site
rm -rf "$site"
mkdir -p "$site"
# Asyncify lets a handler wait in the page's modal boxes, or out a tour tick, and go on
# where it was once they close or the time has come (web/suspend.js); only calls that can
# reach those three imports are rewritten.
wasm-opt --asyncify \
         --pass-arg=asyncify-imports@molvap.message_box,molvap.dialog,molvap.wait_until -O2 \
         --strip-debug build/web/molvap.wasm -o "$site/molvap.wasm"
cp web/index.html web/*.js web/molvap.css "$site/"
# The program's icon for the browser's tab, in the two sizes a tab shows it at.
for size in 16 32; do cp "packaging/icons/${size}x${size}/molvap.png" "$site/icon-$size.png"; done
# The page's texts in the program's default font, with its licence.
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$site/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$site/DejaVu-LICENSE.txt"
echo "Built $site ($(stat -c %s "$site/molvap.wasm") bytes of wasm)"
# The same page as one file, for a USB stick or a learning platform: it runs opened from
# the disk, with no server.
node scripts/inline-site.mjs "$site" build/web/molvap.html

[ "${1:-}" = "--build-only" ] && exit 0
echo "Serving at http://127.0.0.1:8000/ (Ctrl+C stops)"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$site"
