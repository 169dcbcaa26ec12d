#!/usr/bin/env bash
# Builds and runs the benchmarks, all measured in this one run on this
# machine, and prints the figures and their ratios.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tramonta_headless_bench tramonta_window_bench \
    tramonta_headless_bench_x87 launch_chart_bench tramonta-flight >/dev/null

# The machine's speed drifts from minute to minute, so the headless and the
# window runs take turns, three rounds, and each time is its least CPU time:
# the run the fewest others disturbed. Memory is its most.
least() { awk -v k="$1" '$1 == k && (m == "" || $2 < m) { m = $2 } END { print m }' <<<"$2"; }
most() { awk -v k="$1" '$1 == k && (m == "" || $2 > m) { m = $2 } END { print m }' <<<"$2"; }

echo "== Tramonta: example mission 1 from Kick 1 to the Kick 4 pause =="
headless="" window=""
for round in 1 2 3; do
    h=$(./build/bench/tramonta_headless_bench)
    w=$(xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/tramonta_window_bench 2>/dev/null)
    echo "-- round $round"
    echo "$h"
    echo "$w"
    headless+="$h"$'\n' window+="$w"$'\n'
done

awk -v h="$(least headless_cpu_seconds "$headless")" -v f="$(least floor_cpu_seconds "$headless")" \
    -v w="$(least window_cpu_seconds "$window")" -v m="$(most window_peak_mb "$window")" 'BEGIN {
    printf "ratio window/headless %.2f of CPU time (target at most 1.15)\n", w / h
    printf "ratio headless/floor %.2f of CPU time (target at most 1.1)\n", h / f
    printf "window peak memory %.0f MB (target under 100 MB)\n", m
}'

# The correctly rounded sine and cosine against the x87 unit's fsincos (a
# bench-only build of the model): the same flight, taking turns.
echo "== Tramonta: example mission 1, correctly rounded functions against fsincos =="
rounded="" x87=""
for round in 1 2 3; do
    rounded+="$(./build/bench/tramonta_headless_bench)"$'\n'
    x87+="$(./build/bench/tramonta_headless_bench_x87)"$'\n'
done
awk -v r="$(least headless_cpu_seconds "$rounded")" -v x="$(least headless_cpu_seconds "$x87")" 'BEGIN {
    printf "flight %.3f s correctly rounded, %.3f s with fsincos and fpatan\n", r, x
    printf "ratio correctly rounded/x87 instructions %.2f of CPU time (target at most 1.25)\n", r / x
}'

# The quick chart the chart page shows, from the planets to every cell.
echo "== Tramonta: the quick launch-window chart of 2026 =="
awk '$1 == "chart_cpu_seconds" {
    printf "chart %.3f s of processor time (target under 1 s on the desktop)\n", $2
}' <<<"$(./build/bench/launch_chart_bench)"

./bench/planner_bench.sh

./bench/web_bench.sh
