#!/usr/bin/env bash
# The throw simulator in a real window: start it in a virtual display, press
# Enter (the focus is on "Start"), and check the screenshot after the landing:
# a yellow impact mark on the edge of the Earth picture and the range in the
# label at the top left of the drawing area.
#
#   radedi_e2e.sh PATH/TO/radedi [SCREENSHOT.png]
set -euo pipefail

program=$1
WORK=$(mktemp -d)
shot=${2:-$WORK/radedi.png}
source "$(dirname "$0")/xvfb_session.sh"

fail() {
    echo "radedi e2e: $*" >&2
    exit 1
}

start_display
start_app "$program" Erdradedibahn  # waits until it is maximised
xdotool windowfocus --sync "$WINDOW"
xdotool key Return

# Panel1, the drawing area, on the screen. Without a window manager the
# window's position is that of its client area.
locate_panel() {
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    panelX=$((X + 8)) panelY=$((Y + 8))
}

# The yellow pixels of the drawing area as "x y" lines, in Panel1's coordinates.
yellow_pixels() {
    convert "$shot" -crop "640x680+$panelX+$panelY" +repage txt:- |
        awk -F'[,: ]+' '/#FFFF00/ { print $1, $2 }'
}

for _ in $(seq 60); do
    sleep 0.5
    locate_panel
    import -window root "$shot"
    [ "$(yellow_pixels | wc -l)" -ge 100 ] && break
done

# The impact mark: at least 100 yellow pixels whose centre lies on the edge of
# the Earth picture (centre 320, 240, radius 180 at the largest zoom level).
read -r count distance < <(yellow_pixels | awk '
    { sx += $1; sy += $2; n++ }
    END { if (n == 0) { print 0, -1; exit }
          cx = sx / n - 320; cy = sy / n - 240; print n, sqrt(cx * cx + cy * cy) }')
[ "$count" -ge 100 ] || fail "no impact mark in $shot ($count yellow pixels)"
awk -v d="$distance" 'BEGIN { exit !(d > 176 && d < 184) }' ||
    fail "the impact mark is $distance pixels from the Earth's centre, not on its edge ($shot)"

# The range label: white text in the top left corner of the black drawing area.
white=$(convert "$shot" -crop "300x24+$((panelX + 15))+$((panelY + 12))" +repage txt:- |
    grep -c '#FFFFFF' || true)
[ "$white" -ge 40 ] || fail "the range label shows no text ($white white pixels, $shot)"

echo "radedi e2e: impact mark of $count pixels at $distance pixels from the Earth's centre" \
    "(drawing area at $panelX,$panelY), range shown"
rm -rf "$WORK"
