#!/usr/bin/env bash
# Takes the README's screenshots from the real windows in a virtual display:
# Tramonta on example mission 2 at its pause before Kick 2, Radedi with a
# throw that falls around the Earth. Writes docs/tramonta.png and
# docs/radedi.png, each cropped to the design area of its window.
#
#   tools/screenshots.sh [BUILD_DIR]      (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
WORK=$(mktemp -d)
source "$root/tests/e2e/xvfb_session.sh"
start_display

# crop_window OUT W H: the top-left W x H pixels of the window's client area.
crop_window() {
    screenshot "$WORK/screen.png"
    convert "$WORK/screen.png" -crop "$2x$3+$WIN_X+$WIN_Y" +repage "$1"
}

start_app "$build/tramonta" Tramonta
click_at $((440 + 76)) $((676 + 12))                    # "Simulation"
sleep 0.5
click_at $((488 + 16 + 20)) $((8 + 80 + 8))             # "Beispiel 2  (2003)"
xdotool mousemove $((WIN_X + 200)) $((WIN_Y + 600))     # over the orbit: the panel folds
sleep 0.5
click_at $((704 + 16 + 36)) $((8 + 65 + 25))            # "Start  (Kick 1)"
xdotool mousemove $((WIN_X + 200)) $((WIN_Y + 600))
sleep 12                                                # until the pause before Kick 2
crop_window "$root/docs/tramonta.png" 1017 713
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

start_app "$build/radedi" Erdradedibahn
xdotool windowfocus --sync "$WINDOW"
click_at $((656 + 200 + 30)) $((8 + 40 + 14))           # the speed box
xdotool key ctrl+a
xdotool type --delay 20 "31000"
click_at 879 411                                        # the second largest Earth
for _ in 1 2 3 4 5 6; do click_at 900 355; done         # the simulation speed up
click_at $((656 + 38 + 57)) $((184 + 40 + 12))          # "Start"
xdotool mousemove $((WIN_X + 990)) $((WIN_Y + 700))
sleep 12
crop_window "$root/docs/radedi.png" 993 697
rm -rf "$WORK"
echo "written: docs/tramonta.png docs/radedi.png"
