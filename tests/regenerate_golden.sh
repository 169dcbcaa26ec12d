#!/usr/bin/env bash
# Writes the golden rows that the tests compare with the model's digits anew,
# from the tools of a build (build/ unless another folder is named):
#
#     tests/regenerate_golden.sh [BUILD_DIR]
#
# Run it only after a deliberate change of the model's arithmetic, and say in
# the commit why the digits moved. The tests never run it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
flight=$build/tramonta-flight
throw=$build/radedi-throw

missions=$here/tramonta/golden/missions.csv
{
    echo "mission,$("$flight" mission 1 | sed -n 1p)"
    for n in 1 2 3 4 5 6 7 8 9; do
        "$flight" mission "$n" | sed -n "2,\$s/^/$n,/p"
    done
} >"$missions.new"
mv "$missions.new" "$missions"

# What the window's readouts show at the kick pauses, which the page's test
# reads in the browser too.
readouts=$here/tramonta/golden/kick_pause_readouts.csv
"$build/tests/tramonta/tramonta_kick_pause_readouts" 1 2 7 >"$readouts.new"
mv "$readouts.new" "$readouts"

throws=$here/radedi/golden/throws.csv
{
    echo "speed_kmh,height_km,$("$throw" 0 1 | sed -n 1p)"
    # A fall, short and long throws, and one that goes half round the Earth.
    for t in "0 1" "7000 1000" "20000.5 400" "25000 1000" "27800 200"; do
        read -r speed height <<<"$t"
        "$throw" "$speed" "$height" | sed -n "2,\$s/^/$speed,$height,/p"
    done
} >"$throws.new"
mv "$throws.new" "$throws"
