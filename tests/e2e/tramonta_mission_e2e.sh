#!/usr/bin/env bash
# Example mission 2 in a real window: leave the information page, choose
# "Beispiel 2  (2003)", start, and at the automatic pause at the Kick 2 date
# check the screenshot: the trail runs from the Earth's place at the start to
# the Mars ring, and the rings stand where the flight tool's positions map.
BIN=$1
FLIGHT=$2
WORK=$(mktemp -d)
source "$(dirname "$0")/xvfb_session.sh"

# The orbit view's mapping: 200 pixels per AU about (338, 375), y upwards;
# printf rounds halves to even.
to_pixel() {
    awk -v x="$1" -v y="$2" 'BEGIN { printf "%.0f %.0f\n", x / 1.496e11 * 200 + 338, 375 - y / 1.496e11 * 200 }'
}

# Planets at the start (the first pass) and at the pass that pauses at
# 31.12.2003 + 0.1 days (JD 2453004.6), from the flight tool's track.
"$FLIGHT" planets 09.06.2003 >"$WORK/start.csv"
read -r EARTH0_X EARTH0_Y < <(to_pixel "$(awk -F, '$1=="earth_x"{print $2}' "$WORK/start.csv")" \
                                        "$(awk -F, '$1=="earth_y"{print $2}' "$WORK/start.csv")")
"$FLIGHT" mission 2 --after-days 0.01 --track "$WORK/track.csv" --every 0.1 >/dev/null
row=$(awk -F, '$2 > 2453004.5999 && $2 < 2453004.6001' "$WORK/track.csv")
[ -n "$row" ] || { echo "no track row at the Kick 2 pause" >&2; exit 1; }
IFS=, read -r _ _ _ _ EX EY MX MY <<<"$row"
read -r EARTH_X EARTH_Y < <(to_pixel "$EX" "$EY")
read -r MARS_X MARS_Y < <(to_pixel "$MX" "$MY")

start_display
start_app "$BIN" Tramonta
click_at 516 688                           # "Simulation"
wait_pixel 20 400 "0,0,0" "the orbit view shown"
click_at $((488 + 16 + 8)) $((8 + 80 + 8))  # "Beispiel 2  (2003)"
click_at $((704 + 16 + 36)) $((8 + 65 + 25)) # "Start  (Kick 1)"
# The run pauses at the Kick 2 date and writes the travel time into "zum
# Mars" (white text in the dark box at 704 + 88, 456 + 9).
for _ in $(seq 120); do
    screenshot "$WORK/poll.png"
    white=$(convert "$WORK/poll.png" -crop "73x22+$((WIN_X + 792))+$((WIN_Y + 465))" txt:- |
            grep -ci "#FFFFFF" || true)
    [ "$white" -gt 10 ] && break
    sleep 0.5
done
xdotool mousemove $((WIN_X + 100)) $((WIN_Y + 650))  # over the orbit view: fold and redraw
rings_drawn() {
    screenshot "$WORK/pause.png"
    [ "$(pixel "$WORK/pause.png" $((EARTH_X - 4)) "$EARTH_Y")" = "0,255,255" ] &&
        [ "$(pixel "$WORK/pause.png" $((MARS_X - 3)) "$MARS_Y")" = "255,128,128" ]
}
wait_until "the rings are not drawn at the pause" rings_drawn || true

expect_pixel "$WORK/pause.png" $((EARTH_X - 4)) "$EARTH_Y" "0,255,255" "Earth ring at ($EARTH_X, $EARTH_Y)"
expect_pixel "$WORK/pause.png" $((MARS_X - 3)) "$MARS_Y" "255,128,128" "Mars ring at ($MARS_X, $MARS_Y)"
expect_pixel "$WORK/pause.png" "$EARTH0_X" "$EARTH0_Y" "210,210,0" "trail begins at the Earth's start place"

# Trail pixels close to the Mars ring: the probe has arrived.
near=$(convert "$WORK/pause.png" -crop "21x21+$((WIN_X + MARS_X - 10))+$((WIN_Y + MARS_Y - 10))" txt:- |
       grep -ci "#D2D200" || true)
if [ "$near" -lt 3 ]; then
    echo "FAIL: the trail does not reach the Mars ring ($near trail pixels near it)" >&2
    exit 1
fi
echo "ok: $near trail pixels around the Mars ring"
rm -rf "$WORK"
