#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zelvorn need,
# and only those that are missing, so a second run costs a few dpkg queries.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # map files: PNG images encoded in strips (SVG output needs qt6-svg-dev, below)
  libpng-dev
  # the printer's state before a job
  libcups2-dev
  # the scalable program icon, map files as SVG
  qt6-svg-dev
  # the Spanish interface: lupdate and lrelease, and Qt's own translations
  qt6-l10n-tools qt6-translations-l10n
  # fuzzing and sanitizers
  clang libclang-rt-14-dev
  # running the window and looking at it
  xvfb xauth fonts-dejavu-core fonts-liberation2
  # printing tests: a local print server with a PDF printer, and PDF tools
  cups cups-client printer-driver-cups-pdf poppler-utils
  # sharing the player view with the players' browsers: its QR code, and the
  # WebSocket client the tests connect with
  qt6-websockets-dev libqrencode-dev
  # the shared page checked in a real, headless browser
  chromium chromium-driver python3-selenium
  # the JSON export checked against its schema
  python3 python3-jsonschema
  # the Debian package and the checks of what it installs
  dpkg-dev desktop-file-utils libxml2-utils shared-mime-info man-db groff-base
  lintian appstream
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing; run as root or install them first." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
