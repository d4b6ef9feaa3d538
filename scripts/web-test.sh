#!/usr/bin/env bash
# The browser edition's checks: first the test harness's own (tests/web/harness/: the
# locked packages run on Debian 12's node, and this script's handling of a missing browser),
# then the end-to-end test in Debian's headless chromium, driven by playwright-core from npm
# (tests/web/), with the equal-pixels check against the desktop edition
# (tests/web/pixels.test.mjs), then the load, tour and offline-file checks in Debian's
# headless Firefox ESR (tests/web/firefox*.test.mjs), then the page and the offline file in
# WebKitGTK, Safari's engine, through Debian's WebKitWebDriver on an Xvfb display of its own
# (tests/web/webkit*.test.mjs).
#
#   scripts/web-test.sh [--no-build] [--strict]
#
# --no-build  checks the site scripts/web.sh built last instead of building it first.
# --strict    a missing browser, node or npm fails the run (exit 1), naming what is missing,
#             before anything runs. The test command runs this way: it has just installed
#             them, so a missing one is a fault there, not a machine to excuse.
# Without --strict, a missing one is skipped and said: exit 77 when chromium, node or npm is
# missing (no check ran), or when only firefox-esr, WebKitWebDriver or Xvfb is (the checks
# that need them did not run, the others ran and passed).
set -euo pipefail
cd "$(dirname "$0")/.."

build=1
strict=0
for argument in "$@"; do
  case "$argument" in
    --no-build) build=0 ;;
    --strict) strict=1 ;;
    *)
      echo "usage: scripts/web-test.sh [--no-build] [--strict]" >&2
      exit 2
      ;;
  esac
done

# "a", "a and b", "a, b and c".
listed() {
  local all=("$@") text=$1 i
  for ((i = 1; i < $# - 1; ++i)); do text+=", ${all[i]}"; done
  [ $# -eq 1 ] || text+=" and ${all[-1]}"
  echo "$text"
}

chromium=${MOLVAP_CHROMIUM:-/usr/bin/chromium}
firefox=${MOLVAP_FIREFOX:-/usr/bin/firefox-esr}
webkit=${MOLVAP_WEBKIT_DRIVER:-WebKitWebDriver}
xvfb=${MOLVAP_XVFB:-Xvfb}
# Everything is looked for before anything runs, so that what is missing is named at once
# and in full, not after minutes of the other checks.
missing=()
for need in "$chromium" node npm "$firefox" "$webkit" "$xvfb"; do
  command -v "$need" >/dev/null || missing+=("$need")
done
# Firefox's checks and WebKit's need only their own engines beside node; everything else
# needs chromium, node and npm.
firefox_missing=()
webkit_missing=()
others_missing=()
for need in ${missing[@]+"${missing[@]}"}; do
  case "$need" in
    "$firefox") firefox_missing+=("$need") ;;
    "$webkit" | "$xvfb") webkit_missing+=("$need") ;;
    *) others_missing+=("$need") ;;
  esac
done
install_hint="scripts/install-web-deps.sh installs what is missing"
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$strict" = 1 ]; then
    echo "FAILED: the browser edition's checks need $(listed "${missing[@]}"), which this" \
      "machine lacks; none ran ($install_hint)" >&2
    exit 1
  fi
  if [ ${#others_missing[@]} -gt 0 ]; then
    echo "SKIPPED: no browser check ran: they need $(listed "${missing[@]}") ($install_hint)" >&2
    exit 77
  fi
  [ ${#firefox_missing[@]} -eq 0 ] ||
    echo "NOTE: the Firefox checks (tests/web/firefox*.test.mjs) will not run: they need" \
      "$firefox ($install_hint). The others run." >&2
  [ ${#webkit_missing[@]} -eq 0 ] ||
    echo "NOTE: the WebKit checks (tests/web/webkit*.test.mjs) will not run: they need" \
      "$(listed "${webkit_missing[@]}") ($install_hint). The others run." >&2
fi

# Before any package is installed: a locked driver that asks for a newer node than this one
# would otherwise fail every browser check at once with nothing to say why.
node --test tests/web/harness/*.test.mjs

[ "$build" = 0 ] || ./scripts/web.sh --build-only
# The desktop halves of the equal-pixels checks (the lab's, the picture under the tour's
# boxes, the graph window's), in the host build that web.sh set up.
cmake --build build/web-host --target molvap_store_digest molvap_under_box_digest \
  molvap_graph_digest >/dev/null

# The exact packages the lock file names, installed again only when the lock changed; the
# driver downloads no browser of its own.
installed=tests/web/node_modules/.molvap-installed-lock
if ! cmp -s tests/web/package-lock.json "$installed" 2>/dev/null; then
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  cp tests/web/package-lock.json "$installed"
fi

# Every test file runs in chromium except the Firefox and WebKit ones (firefox*.test.mjs,
# webkit*.test.mjs), which run below in their own browsers.
chromium_tests=()
for test in tests/web/*.test.mjs; do
  case "$(basename "$test")" in firefox* | webkit*) ;; *) chromium_tests+=("$test") ;; esac
done
MOLVAP_SITE="$PWD/build/web/site" MOLVAP_CHROMIUM="$chromium" \
  MOLVAP_STORE_DIGEST="$PWD/build/web-host/molvap_store_digest" \
  MOLVAP_UNDER_BOX_DIGEST="$PWD/build/web-host/molvap_under_box_digest" \
  MOLVAP_GRAPH_DIGEST="$PWD/build/web-host/molvap_graph_digest" \
  node --test "${chromium_tests[@]}"

if [ ${#firefox_missing[@]} -eq 0 ]; then
  MOLVAP_SITE="$PWD/build/web/site" MOLVAP_FIREFOX="$firefox" \
    node --test tests/web/firefox*.test.mjs
fi
if [ ${#webkit_missing[@]} -eq 0 ]; then
  MOLVAP_SITE="$PWD/build/web/site" MOLVAP_WEBKIT_DRIVER="$webkit" MOLVAP_XVFB="$xvfb" \
    node --test tests/web/webkit*.test.mjs
fi

if [ ${#firefox_missing[@]} -gt 0 ]; then
  echo "SKIPPED: the Firefox checks (tests/web/firefox*.test.mjs) did not run: they need" \
    "$firefox ($install_hint). The other checks ran and passed." >&2
fi
if [ ${#webkit_missing[@]} -gt 0 ]; then
  echo "SKIPPED: the WebKit checks (tests/web/webkit*.test.mjs) did not run: they need" \
    "$(listed "${webkit_missing[@]}") ($install_hint). The other checks ran and passed." >&2
fi
[ ${#missing[@]} -eq 0 ] || exit 77
