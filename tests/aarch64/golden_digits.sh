#!/usr/bin/env bash
# The aarch64 build's tools under qemu-user give the golden rows' digits:
# example mission 1 from the departure to its Kick 2 pause, and every golden
# throw. Usage: golden_digits.sh AARCH64_BUILD SOURCE_DIR
set -euo pipefail
build=$1 source=$2
run() { qemu-aarch64 -L /usr/aarch64-linux-gnu "$@"; }
status=0

# The tool prints the departure row, then the kick rows at the flight's end.
rows=$(run "$build/tramonta-flight" mission 1)
for event in departure kick2; do
    want=$(grep "^1,$event," "$source/tests/tramonta/golden/missions.csv" | cut -d, -f2-)
    got=$(grep "^$event," <<<"$rows" || true)
    if [ -z "$want" ] || [ "$want" != "$got" ]; then
        printf 'mission 1 %s:\n  desktop %s\n  aarch64 %s\n' "$event" "$want" "$got"
        status=1
    fi
done

tail -n +2 "$source/tests/radedi/golden/throws.csv" | while IFS=, read -r speed height row; do
    got=$(run "$build/radedi-throw" "$speed" "$height" | tail -n 1)
    if [ "$row" != "$got" ]; then
        printf 'throw %s km/h from %s km:\n  desktop %s\n  aarch64 %s\n' "$speed" "$height" "$row" "$got"
        exit 1
    fi
done || status=1
[ $status -eq 0 ] && echo "mission 1 to Kick 2 and the golden throws: the desktop's digits"
exit $status
