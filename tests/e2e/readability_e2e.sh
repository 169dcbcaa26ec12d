#!/usr/bin/env bash
# Both programs in real windows, read back from screenshots with OCR: the
# escape-speed notice after Kick 1 with 2461 m/s, the two long mission
# captions, and the buttons with white captions.
#
#   readability_e2e.sh PATH/TO/tramonta PATH/TO/radedi
TRAMONTA=$1
RADEDI=$2
WORK=$(mktemp -d)
source "$(dirname "$0")/xvfb_session.sh"

failures=0

# read_text FILE WIDTHxHEIGHT+X+Y [PSM]: the text in a part of the window
# (client coordinates), enlarged and turned black on white for the OCR.
read_text() {
    local size=${2%%+*} at=${2#*+}
    local x=${at%%+*} y=${at#*+}
    convert "$1" -crop "${size}+$((WIN_X + x))+$((WIN_Y + y))" +repage -scale 400% \
        -colorspace Gray -negate -threshold 50% "$WORK/part.png"
    tesseract "$WORK/part.png" - -l deu --psm "${3:-7}" 2>/dev/null | tr '\n' ' '
}

# reads_words AREA PSM WORDS...: whether every word is read in the area of
# the screen now; the text read is in TEXT.
reads_words() {
    local area=$1 psm=$2
    shift 2
    screenshot "$WORK/now.png"
    TEXT=$(read_text "$WORK/now.png" "$area" "$psm")
    for word in "$@"; do
        [[ "$TEXT" == *"$word"* ]] || return 1
    done
}

# expect_text AREA PSM WORDS...: waits until every word is read in the area.
expect_text() {
    if wait_until "'${*:3}' not read in $1" reads_words "$@" 2>/dev/null; then
        echo "ok: read '$TEXT'"
    else
        echo "FAIL: '${*:3}' not read in $1: '$TEXT'" >&2
        failures=$((failures + 1))
    fi
}

start_display

# Tramonta: leave the information page, Kick 1 with 2461 m/s.
start_app "$TRAMONTA" Tramonta
click_at $((440 + 76)) $((676 + 12))
wait_pixel 20 400 "0,0,0" "the orbit view shown"
xdotool mousemove "$((WIN_X + 704 + 250))" "$((WIN_Y + 8 + 107))" click --repeat 3 1
xdotool key ctrl+a type 2461
click_at $((704 + 52)) $((8 + 90))
expect_text 313x169+704+144 6 "Um die" "erreichen" "3153,1" "sein."
expect_text 185x17+504+120 7 "(2009" "short stay)"
expect_text 185x17+504+184 7 "(2018" "long stay)"
expect_text 167x15+509+645 7 "Daten speichern"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# Radedi: the white captions at start, then Pause and Weiter of a throw. A
# button is read inside its edges and focus frame.
start_app "$RADEDI" Erdradedibahn
expect_text 105x15+699+229 7 "Start"
expect_text 103x15+701+269 7 "Info"
expect_text 105x15+843+269 7 "Ende"
# A throw fast enough to circle the Earth, so that it still runs.
xdotool mousemove "$((WIN_X + 656 + 232))" "$((WIN_Y + 8 + 54))" click --repeat 3 1
xdotool key ctrl+a type 28000
click_at $((694 + 57)) $((224 + 12))
expect_text 105x15+843+229 7 "Pause"
click_at $((838 + 57)) $((224 + 12))
expect_text 105x15+843+229 7 "Weiter"

rm -rf "$WORK"
[ "$failures" -eq 0 ]
