#!/usr/bin/env bash
# Sets up, builds and starts one of the two programs: ./run.sh tramonta | ./run.sh radedi
# ./run.sh web builds both as web pages and prints where they are.
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-tramonta}
case "$program" in
    tramonta|radedi|web) ;;
    *) echo "usage: ./run.sh tramonta|radedi|web" >&2; exit 2 ;;
esac
if [ "$program" = web ]; then
    ./tools/setup-web-packages.sh
    export NODE_PATH=/usr/share/nodejs  # emcc finds its node module acorn there
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build-web --target radedi_page tramonta_page -j"$(nproc)"
    echo "The pages, each one file to open in a browser or put on a web server:"
    echo "  $PWD/build-web/tramonta.html"
    echo "  $PWD/build-web/radedi.html"
    exit 0
fi
./tools/setup-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target "$program" -j"$(nproc)"
exec "./build/$program"
