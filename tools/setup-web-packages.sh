#!/usr/bin/env bash
# Installs what the web build needs on top of the desktop's packages:
# Debian's emscripten (with its clang, binaryen and node), and for the
# pages' tests Chromium and Python's WebSocket client. A second call finds
# everything in place and installs nothing.
set -euo pipefail
cd "$(dirname "$0")"
./setup-packages.sh
missing=()
for package in emscripten chromium python3-websocket; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
