#!/usr/bin/env bash
# Tramonta's page beside the desktop's headless flight: example mission 1
# from Kick 1 to the Kick 4 pause, flown in tramonta.html in headless
# Chromium at the fastest pace and by the desktop without a window, taking
# turns, three rounds (or as many as the first argument says); each figure is
# its least time, the run the fewest others disturbed. Prints the figures,
# the ratio page/headless of CPU time and the page's open time.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
./tools/setup-web-packages.sh
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release 2>&1 >/dev/null | grep -v "^configure:" >&2 || true
cmake --build build-web -j2 --target tramonta_page >/dev/null
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target tramonta_headless_bench >/dev/null

least() { awk -v k="$1" '$1 == k && (m == "" || $2 < m) { m = $2 } END { print m }' <<<"$2"; }

echo "== Tramonta's page: example mission 1 from Kick 1 to the Kick 4 pause =="
runs=""
for round in $(seq "$rounds"); do
    h=$(./build/bench/tramonta_headless_bench | grep '^headless')
    p=$(/usr/bin/python3 bench/tramonta_page_bench.py build-web/tramonta.html .)
    echo "-- round $round"
    echo "$h"
    echo "$p"
    runs+="$h"$'\n'"$p"$'\n'
done

awk -v h="$(least headless_cpu_seconds "$runs")" -v p="$(least page_cpu_seconds "$runs")" \
    -v pw="$(least page_seconds "$runs")" -v o="$(least page_open_seconds "$runs")" \
    -v f="$(least page_first_paint_seconds "$runs")" 'BEGIN {
    printf "page %.2f s of main-thread CPU (%.2f s wall), headless %.3f s of CPU\n", p, pw, h
    printf "ratio page/headless %.1f of CPU time (target at most 15)\n", p / h
    printf "page open: first paint %.2f s, controls ready %.2f s (target under 2 s)\n", f, o
}'
