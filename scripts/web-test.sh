#!/usr/bin/env bash
# The browser edition's end-to-end test in Debian's headless chromium, driven by
# playwright-core from npm (tests/web/), and the equal-pixels check against the desktop
# edition (tests/web/pixels.test.mjs), then the load-and-tour checks in Debian's
# headless Firefox ESR (tests/web/firefox*.test.mjs). Builds the site first (scripts/web.sh
# --build-only) unless --no-build is given. Exits 77 (skipped) when chromium or node is
# missing, or when firefox-esr is missing after the chromium checks passed, so that a
# machine without them says so instead of failing.
set -euo pipefail
cd "$(dirname "$0")/.."

chromium=${MOLVAP_CHROMIUM:-/usr/bin/chromium}
for need in "$chromium" node npm; do
  if ! command -v "$need" >/dev/null; then
    echo "SKIPPED: the browser test needs $need (scripts/install-web-deps.sh installs it)" >&2
    exit 77
  fi
done

[ "${1:-}" = "--no-build" ] || ./scripts/web.sh --build-only
# The desktop halves of the equal-pixels checks, in the host build that web.sh set up.
cmake --build build/web-host --target molvap_store_digest molvap_under_box_digest >/dev/null

# The exact driver the lock file names, installed again only when the lock changed; it
# downloads no browser of its own.
installed=tests/web/node_modules/.molvap-installed-lock
if ! cmp -s tests/web/package-lock.json "$installed" 2>/dev/null; then
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  cp tests/web/package-lock.json "$installed"
fi

# Every test file runs in chromium except the Firefox ones (firefox*.test.mjs), which run
# below in their own browser.
chromium_tests=()
for test in tests/web/*.test.mjs; do
  case "$(basename "$test")" in firefox*) ;; *) chromium_tests+=("$test") ;; esac
done
MOLVAP_SITE="$PWD/build/web/site" MOLVAP_CHROMIUM="$chromium" \
  MOLVAP_STORE_DIGEST="$PWD/build/web-host/molvap_store_digest" \
  MOLVAP_UNDER_BOX_DIGEST="$PWD/build/web-host/molvap_under_box_digest" \
  node --test "${chromium_tests[@]}"

firefox=${MOLVAP_FIREFOX:-/usr/bin/firefox-esr}
if ! command -v "$firefox" >/dev/null; then
  echo "SKIPPED: the Firefox check needs $firefox (scripts/install-web-deps.sh installs it)" >&2
  exit 77
fi
# Firefox is driven over its WebDriver BiDi socket; node 20 keeps WebSocket behind a flag.
websocket=()
node -e 'WebSocket' 2>/dev/null || websocket=(--experimental-websocket)
MOLVAP_SITE="$PWD/build/web/site" MOLVAP_FIREFOX="$firefox" \
  node "${websocket[@]}" --test tests/web/firefox*.test.mjs
