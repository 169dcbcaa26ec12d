#!/usr/bin/env bash
# Installs what the web build needs on top of the desktop's packages:
# Debian's emscripten (with its clang, binaryen and node). A second call
# finds everything in place and installs nothing.
set -euo pipefail
cd "$(dirname "$0")"
./setup-packages.sh
dpkg-query -W -f='${Status}' emscripten 2>/dev/null | grep -q 'install ok installed' && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
echo "Installing: emscripten"
"${sudo_cmd[@]}" apt-get install -y -qq emscripten
