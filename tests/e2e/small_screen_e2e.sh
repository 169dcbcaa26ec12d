#!/usr/bin/env bash
# Both programs on a 1024 x 600 screen, smaller than their design areas: the
# window scrolls, so Tramonta's "Simulation" and its bottom readouts and
# Radedi's "Ende" and its readouts can be reached and used.
#
#   small_screen_e2e.sh PATH/TO/tramonta PATH/TO/radedi
TRAMONTA=$1
RADEDI=$2
WORK=$(mktemp -d)
source "$(dirname "$0")/xvfb_session.sh"
start_display 1024x600

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wheel_down X Y: turns the mouse wheel over a point until the end.
wheel_down() {
    xdotool mousemove $((WIN_X + $1)) $((WIN_Y + $2)) click --repeat 20 --delay 20 5
    sleep 0.5
}

# count_colour FILE X Y W H COLOUR: pixels of that colour in a client area box.
count_colour() {
    convert "$1" -crop "$4x$5+$((WIN_X + $2))+$((WIN_Y + $3))" +repage txt:- |
        grep -c "$6" || true
}

# Without a window manager the window fills the screen. Fusion's scroll bars
# are 14 pixels wide: Tramonta (1017 x 713) needs both, so its client area
# shows 1010 x 586 and, scrolled to the bottom, content row y lies at y - 127.
start_app "$TRAMONTA" Tramonta
xdotool windowfocus --sync "$WINDOW"
wheel_down 500 300
click_at $((440 + 76)) $((676 + 12 - 127))  # "Simulation"
sleep 1
screenshot "$WORK/tramonta_orbit.png"
expect_pixel "$WORK/tramonta_orbit.png" 20 $((400 - 127)) "0,0,0" "Simulation clicked: the orbit view is shown"

# The bottom readout, Edit15 in Panel1 (704, 568), takes typed text after a click.
readout_x=$((704 + 208)) readout_y=$((568 + 111 - 127))
[ "$(count_colour "$WORK/tramonta_orbit.png" $readout_x $readout_y 89 22 '#FFFFFF')" -eq 0 ] ||
    fail "the bottom readout is not empty at the start"
click_at $((readout_x + 40)) $((readout_y + 11))
xdotool type --delay 20 "4711"
sleep 0.5
screenshot "$WORK/tramonta_readout.png"
white=$(count_colour "$WORK/tramonta_readout.png" $readout_x $readout_y 89 22 '#FFFFFF')
[ "$white" -ge 20 ] || fail "the bottom readout took no text ($white white pixels)"
echo "ok: Tramonta's bottom readout reached and typed into"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# Radedi (993 x 697) needs only the vertical bar: scrolled to the bottom,
# content row y lies at y - 97. A throw at 28000 km/h from 400 km goes round
# the Earth; its readouts change until "Ende" stops it.
start_app "$RADEDI" Erdradedibahn
xdotool windowfocus --sync "$WINDOW"
click_at $((656 + 200 + 30)) $((8 + 40 + 14))  # the speed box
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "28000"
click_at $((656 + 38 + 57)) $((184 + 40 + 12))  # "Start"
sleep 0.5
wheel_down 300 300  # over the drawing area
readouts() {  # GroupBox3 (656, 512, 329 x 177), whole on the screen now
    screenshot "$WORK/radedi.png"
    convert "$WORK/radedi.png" -crop "329x177+$((WIN_X + 656))+$((WIN_Y + 512 - 97))" +repage "$1"
}
changed() {  # the number of pixels that differ
    compare -metric AE "$1" "$2" null: 2>&1 || true
}
readouts "$WORK/a.png"
sleep 1
readouts "$WORK/b.png"
[ "$(changed "$WORK/a.png" "$WORK/b.png")" -gt 0 ] || fail "Radedi's readouts do not change during the throw ($WORK)"
click_at $((656 + 182 + 57)) $((184 + 80 + 12 - 97))  # "Ende"
sleep 0.5
readouts "$WORK/c.png"
sleep 1
readouts "$WORK/d.png"
[ "$(changed "$WORK/c.png" "$WORK/d.png")" -eq 0 ] || fail "the throw goes on after Ende"
echo "ok: Radedi's Ende reached and clicked; its readouts seen"
[ -n "${KEEP:-}" ] || rm -rf "$WORK"
