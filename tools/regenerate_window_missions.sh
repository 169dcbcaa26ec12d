#!/usr/bin/env bash
# Writes tramonta/model/window_missions.inc anew: for each launch window of
# the start years, the mission "tramonta-flight plan --year" plans, from the
# tools of a build (build/ unless another folder is named):
#
#     tools/regenerate_window_missions.sh [BUILD_DIR]
#
# Run it only after a deliberate change of the model's arithmetic or of the
# planner, and say in the commit why the missions moved. Some 68 plans of
# about ten seconds of processor time each, on one core. The tests never run
# it; they fly the missions it wrote.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
flight=$build/tramonta-flight
table=$here/tramonta/model/window_missions.inc
plan=$(mktemp)
rows=$(mktemp)
trap 'rm -f "$plan" "$rows"' EXIT

# A picker date {year, month, day} from DD.MM.YYYY.
picker() { echo "{${1:6:4}, $((10#${1:3:2})), $((10#${1:0:2}))}"; }

# Windows lie 25 to 27 months apart: after a window that starts in a year the
# next year has none, and a year without one plans its nearest neighbour's.
year=1950
last=""
while ((year <= 2096)); do
    # A year whose window plans no mission may search long for the nearest.
    if ! timeout 900 "$flight" plan --year "$year" --out "$plan" >/dev/null 2>&1; then
        echo "$year: no mission" >&2
        year=$((year + 1))
        continue
    fi
    mapfile -t m < <(tr -d '\r' <"$plan")
    start=${m[0]}
    window=${start:6:4}
    if [[ "$window" != "$last" ]]; then
        echo "$year: $start" >&2
        printf '{%s, {"%s", "%s", %s, "%s", %s, "%s", %s, "%s"}, "Startfenster %s"},\n' \
            "$window" "$start" "${m[1]}" "$(picker "${m[2]}")" "${m[3]}" "$(picker "${m[4]}")" \
            "${m[5]}" "$(picker "${m[6]}")" "${m[7]}" "$window" >>"$rows"
        last=$window
    fi
    year=$((window >= year ? window + 2 : year + 1))
done
{
    echo "// Written by tools/regenerate_window_missions.sh: one planned mission for"
    echo "// each launch window, {window year, mission, title}."
    echo "// clang-format off"
    cat "$rows"
    echo "// clang-format on"
} >"$table.new"
mv "$table.new" "$table"
