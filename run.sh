#!/usr/bin/env bash
# Sets up, builds and starts one of the two programs: ./run.sh tramonta | ./run.sh radedi
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-tramonta}
case "$program" in
    tramonta|radedi) ;;
    *) echo "usage: ./run.sh tramonta|radedi" >&2; exit 2 ;;
esac
./tools/setup-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target "$program" -j"$(nproc)"
exec "./build/$program"
