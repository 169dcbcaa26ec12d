#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# A second call finds everything in place and installs nothing.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libjpeg-dev libcli11-dev libgtest-dev
          xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core fonts-liberation
          dpkg-dev desktop-file-utils appstream man-db tesseract-ocr tesseract-ocr-deu
          lintian devscripts clang-format libmpfr-dev
          g++-aarch64-linux-gnu qemu-user)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
# The package test resolves the package's dependencies from the package
# lists, so they are fetched even when every package is in place.
lists=(/var/lib/apt/lists/*_Packages*)
[ ${#missing[@]} -eq 0 ] && [ -e "${lists[0]}" ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
