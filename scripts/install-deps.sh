#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Molvap need.
# Quick and quiet when they are all there already.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libfontconfig-dev
  fonts-dejavu-core
  # The Chinese texts: Qt falls back to this font for what DejaVu Sans lacks, and the page
  # ships the glyphs the catalogues use, cut out of it with pyftsubset.
  fonts-wqy-microhei
  # Translations: msgfmt and xgettext; pyftsubset cuts the page's fonts down.
  gettext python3 python3-fonttools
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick
  dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  desktop-file-utils appstream
  dpkg-dev file
  clang
)
if [ "${1:-}" = "--run-only" ]; then
  packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libfontconfig-dev fonts-dejavu-core
            fonts-wqy-microhei gettext python3 libgtest-dev libbenchmark-dev)
fi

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
# Without recommended packages, so that no extra font changes what the default font resolves to.
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
