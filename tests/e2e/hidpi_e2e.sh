#!/usr/bin/env bash
# Both programs at a device pixel ratio of 2 (QT_SCALE_FACTOR=2) in a real
# window: the information pages and a label's text are drawn at the screen's
# resolution, not pixel-doubled (some aligned 2 x 2 blocks are not uniform),
# while the orbit view keeps its pixels doubled.
#
#   hidpi_e2e.sh PATH/TO/tramonta PATH/TO/radedi
TRAMONTA=$1
RADEDI=$2
WORK=$(mktemp -d)
source "$(dirname "$0")/xvfb_session.sh"
start_display 2200x1500
export QT_SCALE_FACTOR=2

# undoubled FILE X Y W H: the pixels of a box (window coordinates in logical
# pixels) that differ from the box doubled from every second pixel; 0 when
# the box is pixel-doubled.
undoubled() {
    local x=$((WIN_X + 2 * $2)) y=$((WIN_Y + 2 * $3)) w=$((2 * $4)) h=$((2 * $5))
    convert "$1" -crop "${w}x$h+$x+$y" +repage "$WORK/box.png"
    convert "$WORK/box.png" -sample 50% -sample 200% "$WORK/doubled.png"
    compare -metric AE "$WORK/box.png" "$WORK/doubled.png" null: 2>&1 || true
}

# sharp X Y W H: whether the box on the screen now is finer than doubled.
sharp() {
    screenshot "$WORK/now.png"
    SHARP=$(undoubled "$WORK/now.png" "$@")
    [ "$SHARP" -ge 100 ]
}

expect_sharp() {  # expect_sharp X Y W H WHAT
    wait_until "$5 is pixel-doubled" sharp "$1" "$2" "$3" "$4"
    echo "ok: $5 drawn at the screen's resolution ($SHARP pixels finer than doubled)"
}

# Window coordinates of the window's corner in device pixels: xdotool and
# the screenshot count device pixels; the helpers double the rest.
start_app "$TRAMONTA" Tramonta
WIN_X=$((WIN_X / 2)) WIN_Y=$((WIN_Y / 2))
expect_sharp 120 110 300 200 "Tramonta's information page"
xdotool mousemove $((2 * (WIN_X + 440 + 76))) $((2 * (WIN_Y + 676 + 12))) click 1  # "Simulation"
# The orbit view's black at (20, 400), in device pixels (pixel_is adds the corner once).
wait_until "Simulation does not show the orbit view" pixel_is $((WIN_X + 40)) $((WIN_Y + 800)) "0,0,0"
expect_sharp $((704 + 15)) $((568 + 49)) 150 16 "the label \"Geschwindigkeit (m/s)\""
n=$(undoubled "$WORK/now.png" 40 100 200 200)  # rings, no text
[ "$n" -eq 0 ] || { echo "FAIL: the orbit view is not pixel-doubled ($n)" >&2; exit 1; }
echo "ok: the orbit view keeps its pixels, doubled"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# Radedi's information page: "Info" (GroupBox2 at 656, 184; the button at 40, 80).
start_app "$RADEDI" Erdradedibahn
WIN_X=$((WIN_X / 2)) WIN_Y=$((WIN_Y / 2))
xdotool mousemove $((2 * (WIN_X + 656 + 40 + 56))) $((2 * (WIN_Y + 184 + 80 + 12))) click 1
expect_sharp $((8 + 18 + 380)) $((8 + 18 + 60)) 340 300 "Radedi's information page"
rm -rf "$WORK"
