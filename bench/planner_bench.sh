#!/usr/bin/env bash
# The flight tool's planner figures: flights per second of a launch-window
# grid on one core and on all cores, the time of "plan --year 2026" and
# "plan 21.12.2013", and the processor time a cell of a 26-month grid takes,
# each beside one headless flight of example 1 to its Kick 4 pause, measured
# right before it.
# Wall-clock figures, with the processor time beside them: on a machine that
# others share, the processor time shows what the wall clock cannot.
# Run by ./bench.sh after it has built the tramonta-flight target.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=./build/tramonta-flight
cores=$(nproc)
# The grid's 7 x 5 flights and those it aims at Mars, one CSV row each.
csv=$(mktemp)
grid=(windows 19.05.2003 30.06.2003 --step 7 --speeds 3450:3650:50 --csv "$csv")
# The 26 months from one window of 2022 to the next, sampled: 27 start dates x
# 14 speeds, most of whose flights never come near Mars, and the flights
# aimed at it.
longCsv=$(mktemp)
trap 'rm -f "$csv" "$longCsv"' EXIT
longGrid=(windows 01.01.2022 28.02.2024 --step 30 --speeds 3200:4500:100 --csv "$longCsv")
longCells=$((27 * 14))

# "wall user+system" seconds of a command, its children included.
seconds() {
    local TIMEFORMAT='%R %U %S' times
    times=$({ time "$@" >/dev/null 2>&1; } 2>&1)
    awk '{ printf "%.2f %.2f\n", $1, $2 + $3 }' <<<"$times"
}

# Processor seconds of one headless flight of example 1.
flight() { ./build/bench/tramonta_headless_bench | awk '$1 == "headless_cpu_seconds" { print $2 }'; }

read -r oneWall oneCpu < <(seconds "$tool" "${grid[@]}" --jobs 1)
flights=$(($(wc -l <"$csv") - 1))
echo "== Tramonta planner: a $flights-flight launch-window grid, plan --year 2026 =="
read -r allWall allCpu < <(seconds "$tool" "${grid[@]}" --jobs "$cores")
flightYear=$(flight)
read -r planWall planCpu < <(seconds "$tool" plan --year 2026)
flightDate=$(flight)
read -r dateWall dateCpu < <(seconds "$tool" plan 21.12.2013)
flightGrid=$(flight)
read -r longWall longCpu < <(seconds "$tool" "${longGrid[@]}" --jobs "$cores")
longFlights=$(($(wc -l <"$longCsv") - 1))
awk -v n="$flights" -v ow="$oneWall" -v oc="$oneCpu" -v aw="$allWall" -v ac="$allCpu" \
    -v c="$cores" -v pw="$planWall" -v pc="$planCpu" -v fy="$flightYear" -v dw="$dateWall" \
    -v dc="$dateCpu" -v fd="$flightDate" -v fg="$flightGrid" -v lw="$longWall" -v lc="$longCpu" \
    -v lf="$longFlights" -v ln="$longCells" 'BEGIN {
    printf "windows flights/s on 1 core %.2f (%.1f s, processor %.1f s)\n", n / ow, ow, oc
    printf "windows flights/s on %d cores %.2f (%.1f s, processor %.1f s)\n", c, n / aw, aw, ac
    printf "ratio all cores/1 core %.2f (target at least %.1f)\n", ow / aw, 0.9 * c
    printf "plan --year 2026 %.1f s (processor %.1f s)\n", pw, pc
    printf "ratio plan --year 2026/one flight %.1f of processor time (flight %.2f s; target at most 5)\n", pc / fy, fy
    printf "plan 21.12.2013 %.1f s (processor %.1f s)\n", dw, dc
    printf "ratio plan 21.12.2013/one flight %.1f of processor time (flight %.2f s; target at most 5)\n", dc / fd, fd
    printf "26-month grid: %d cells, %d flights with those aimed at Mars, %.1f s (processor %.1f s)\n", ln, lf, lw, lc
    printf "ratio grid cell/one flight %.3f of processor time, aimed flights included (flight %.2f s; target at most 0.1)\n", lc / ln / fg, fg
}'
