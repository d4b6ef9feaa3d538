#!/usr/bin/env bash
# Installs what building and checking the browser edition needs, from Debian 12's own
# packages only: the wasm32 compiler, linker, C++ library and C library, binaryen's
# wasm-opt, Debian's chromium, firefox-esr and WebKitGTK's driver for the checks in real
# browsers, and node with npm for the test driver. Quick and quiet when everything is there
# already.
set -euo pipefail

packages=(
  clang-19 lld-19
  # One LLVM version of the wasm32 libraries only: each version's packages replace the
  # other's files.
  libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32
  wasi-libc
  binaryen
  chromium
  firefox-esr
  # WebKitGTK, Safari's engine family: WebKitWebDriver with its MiniBrowser, on an X server
  # of the checks' own.
  webkit2gtk-driver
  xvfb xauth
  fonts-dejavu-core
  python3
)
# node and npm may come from elsewhere on a developer's machine (a newer node carries its
# own npm); ask Debian for them only when the commands are missing.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
