#!/usr/bin/env bash
# Installs the Debian packages the build needs and configures the build in build/.
# Safe to run again: apt-get skips what is installed, cmake reconfigures in place.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ qtbase5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
          libqwt-qt5-dev libsundials-dev libzip-dev zlib1g-dev libgtest-dev
          xvfb xauth pkg-config
          qttranslations5-l10n  # Qt's own German texts (dialog buttons) for the German program
          fonts-dejavu-core     # a font for offscreen rendering in GUI tests and screenshots
          poppler-utils)        # pdftotext and pdftoppm: the report tests read back the PDFs they print

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}"
