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

# wheel_down X Y: turns the mouse wheel over a point, enough to reach the end.
wheel_down() {
    xdotool mousemove $((WIN_X + $1)) $((WIN_Y + $2)) click --repeat 20 --delay 20 5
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
# Scrolled: the grey below the information page (which ends at 658) is in view.
wait_until "Tramonta does not scroll" pixel_is 100 $((672 - 127)) "112,112,112"
click_at $((440 + 76)) $((676 + 12 - 127))  # "Simulation"
# Closing the page shows the window from its top-left corner: the start date
# box of the Kick 1 panel (cream, at 704 + 120, 8 + 97) is in view again.
wait_until "closing the page leaves the window scrolled" pixel_is $((704 + 122)) $((8 + 99)) "255,255,191"
echo "ok: Simulation reached and clicked, the window shown from its top"
wheel_down 500 300

# The bottom readout, Edit15 in Panel1 (704, 568), is in view once scrolled:
# its dark grey box, read-only and empty at the start, where the unscrolled
# window shows the panel below the Kick 1 row.
readout_x=$((704 + 208)) readout_y=$((568 + 111 - 127))
wait_until "the bottom readout is not in view" pixel_is $((readout_x + 44)) $((readout_y + 11)) "78,78,78"
echo "ok: Tramonta's bottom readout in view"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# Radedi (993 x 697) needs only the vertical bar: scrolled to the bottom,
# content row y lies at y - 97. A throw at 28000 km/h from 400 km goes round
# the Earth; its readouts change until "Ende" stops it.
start_app "$RADEDI" Erdradedibahn
xdotool windowfocus --sync "$WINDOW"
click_at $((656 + 200 + 30)) $((8 + 40 + 14))  # the speed box; the keys queue behind the click
xdotool key ctrl+a
xdotool type --delay 20 "28000"
click_at $((656 + 38 + 57)) $((184 + 40 + 12))  # "Start"
wheel_down 300 300  # over the drawing area
# Scrolled: the window's grey below the drawing area (which ends at 688) is in view.
wait_until "Radedi does not scroll" pixel_is 20 $((692 - 97)) "93,93,93"
readouts() {  # GroupBox3 (656, 512, 329 x 177), whole on the screen now
    screenshot "$WORK/now.png"
    convert "$WORK/now.png" -crop "329x177+$((WIN_X + 656))+$((WIN_Y + 512 - 97))" +repage "$1"
}
# readouts_change SECONDS: whether the readouts change within that time.
readouts_change() {
    readouts "$WORK/a.png"
    sleep "$1"
    readouts "$WORK/b.png"
    [ "$(compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>&1 || true)" != 0 ]
}
wait_until "Radedi's readouts do not change during the throw" readouts_change 0.5
click_at $((656 + 182 + 57)) $((184 + 80 + 12 - 97))  # "Ende"
still() { ! readouts_change 1.5; }
wait_until "the throw goes on after Ende" still
echo "ok: Radedi's Ende reached and clicked; its readouts seen"
rm -rf "$WORK"
