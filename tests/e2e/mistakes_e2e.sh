#!/usr/bin/env bash
# Mistakes a user can make in the real windows, and that nothing is lost:
# keys pressed while the information page covers the window act on the page
# only; a file that is no mission changes nothing, and the mission choice
# works at once afterwards; a kick refused for a bad value keeps the run
# paused at that kick, and a valid value then fires it; neither the controls
# under the escape notice nor those of the folded mission panel take keys.
#
#   mistakes_e2e.sh PATH/TO/tramonta PATH/TO/radedi
TRAMONTA=$1
RADEDI=$2
WORK=$(mktemp -d)
source "$(dirname "$0")/xvfb_session.sh"
start_display

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# crop NAME X Y W H: a client area box of the screen now, as WORK/NAME.png.
crop() {
    screenshot "$WORK/now.png"
    convert "$WORK/now.png" -crop "$4x$5+$((WIN_X + $2))+$((WIN_Y + $3))" +repage "$WORK/$1.png"
}
same() {  # same A B: the two crops are alike in every pixel
    [ "$(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 || true)" = 0 ]
}
# changed NAME X Y W H: whether that part of the window now differs from the
# crop NAME taken before.
changed() {
    crop "$1_now" "$2" "$3" "$4" "$5"
    ! same "$1" "$1_now"
}
# unchanged_for SECONDS NAME X Y W H: whether that part of the window stays
# as the crop NAME shows it for the whole time.
unchanged_for() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$end" ]; do
        changed "$@" && return 1
        sleep 0.2
    done
    return 0
}
# same_again NAME X Y W H: whether that part of the window is again as the
# crop NAME shows it.
same_again() { ! changed "$@"; }
# Open windows of the program: its main window, and a message box above it.
windows() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}
message_shows() { [ "$(windows Tramonta)" -ge 2 ]; }
no_message() { [ "$(windows Tramonta)" -eq 1 ]; }
# close_message: Return presses the box's OK button.
close_message() {
    local box
    box=$(xdotool search --onlyvisible --name '^Tramonta$' | grep -v "^$WINDOW\$" | head -n 1)
    xdotool windowfocus --sync "$box" key Return
    wait_until "the message box does not close" no_message
}
# type_into X Y TEXT: replaces the text of the edit box at that point.
type_into() {
    click_at "$1" "$2"
    xdotool key ctrl+a
    xdotool type --delay 20 "$3"
}

# --- Tramonta: the information page keeps the keyboard. At the start "Start"
# has the focus under the page; Tab and Return must not reach it.
start_app "$TRAMONTA" Tramonta
xdotool windowfocus --sync "$WINDOW"
for _ in 1 2 3 4 5 6 7; do xdotool key Tab; done
xdotool key Return  # "Simulation", the page's only button
wait_until "Return does not close the information page" pixel_is 20 400 "0,0,0"
crop idle 0 0 1017 713
unchanged_for 1 idle 0 0 1017 713 || fail "Return on the information page started the mission under it"
echo "ok: Tab and Return on the information page act on the page only"

# --- A file whose start date is no date: its message, and nothing changes.
printf '32.13.1975\r\n3720\r\n04.07.1976\r\n2941\r\n27.07.1977\r\n-2354\r\n21.05.1978\r\n-2800\r\n' \
    >"$WORK/bad.txt"
crop panel 488 8 216 600
click_at $((488 + 16 + 8)) $((8 + 472 + 8))     # "Daten laden" (choice)
wait_until "the file box does not open" changed panel 488 8 216 600
type_into $((488 + 16 + 80)) $((8 + 555 + 10)) "$WORK/bad.txt"
crop inputs 704 8 313 450                        # Kick 1 to 4, dates and speeds
crop title 8 8 137 22
click_at $((488 + 16 + 88)) $((8 + 600 + 12))    # "Daten laden" (button)
wait_until "the bad file brings no message" message_shows
close_message
crop inputs_after 704 8 313 450
crop title_after 8 8 137 22
same inputs inputs_after || fail "the bad file changed the inputs"
same title title_after || fail "the bad file changed the title"
echo "ok: the bad file shows its message and changes nothing"

# The choice works at once: "Beispiel 2" without a message, its start date shown.
click_at $((488 + 16 + 8)) $((8 + 80 + 8))       # "Beispiel 2  (2003)"
wait_until "Beispiel 2 is not applied after the bad file" changed inputs 704 8 313 450
no_message || fail "Beispiel 2 brings a message after the bad file"
echo "ok: Beispiel 2 is chosen at once after the bad file"

# --- A refused Kick 2 keeps the run paused at Kick 2.
click_at $((704 + 16 + 36)) $((8 + 65 + 25))     # "Start  (Kick 1)"
# The run pauses at the Kick 2 date and writes the travel time into "zum
# Mars" (white text in the dark box at 704 + 88, 456 + 9).
zum_mars_written() {
    screenshot "$WORK/now.png"
    [ "$(convert "$WORK/now.png" -crop "73x22+$((WIN_X + 792))+$((WIN_Y + 465))" txt:- |
        grep -ci "#FFFFFF" || true)" -gt 10 ]
}
for _ in $(seq 120); do zum_mars_written && break; sleep 0.5; done
zum_mars_written || fail "the run does not pause at the Kick 2 date"
# kick2 VALUE: types the value into Kick 2's box and presses "Kick 2".
kick2() {
    type_into $((704 + 224 + 26)) $((144 + 28 + 12)) "$1"
    click_at $((704 + 16 + 36)) $((144 + 28 + 12))
}
crop kick2_mark 800 176 19 25                    # where the check mark would show
kick2 abc
wait_until "a Kick 2 of abc brings no message" message_shows
close_message
crop orbit 0 0 700 700
crop kick2_mark_after 800 176 19 25
unchanged_for 1 orbit 0 0 700 700 || fail "the run goes on after a refused Kick 2"
same kick2_mark kick2_mark_after || fail "a refused Kick 2 shows its check mark"
echo "ok: a refused Kick 2 keeps the run paused, without a check mark"
kick2 2451
wait_until "the run does not go on after a valid Kick 2" changed orbit 0 0 700 700
no_message || fail "a Kick 2 of 2451 is refused"
echo "ok: a valid Kick 2 then goes on"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# --- Nothing covered takes keys. Leaving the page gives the focus back to
# "Start  (Kick 1)"; Space there with 3153 m/s shows the escape notice over
# Kick 2 to 4. Thirteen Tabs from "Start" reached "Kick 2" under it: Space
# must not fire it ("zum Mars" stays empty).
start_app "$TRAMONTA" Tramonta
xdotool windowfocus --sync "$WINDOW"
xdotool key Return  # "Simulation"
wait_until "Return does not close the information page" pixel_is 20 400 "0,0,0"
type_into $((704 + 224 + 26)) $((8 + 95 + 12)) 3153
crop notice_area 704 144 313 169
click_at $((704 + 16 + 36)) $((8 + 65 + 25))     # "Start  (Kick 1)": the notice
wait_until "3153 m/s shows no notice" changed notice_area 704 144 313 169
crop zum_mars 792 465 73 22
for _ in $(seq 13); do xdotool key Tab; done
xdotool key space
unchanged_for 1 zum_mars 792 465 73 22 || fail "Tab and Space reached Kick 2 under the notice"
echo "ok: Tab and Space do not reach the kicks under the notice"

# The folded mission panel: typing, Tab and Up reach none of its controls:
# the file name stays, and no other choice ("eigene Werte") replaces the
# start date. The crops are of the boxes' insides, without focus marks.
click_at $((488 + 16 + 8)) $((8 + 472 + 8))      # "Daten laden" (choice)
sleep 0.5
crop file_text $((488 + 16 + 3)) $((8 + 555 + 3)) 171 15
crop start_text $((704 + 120 + 2)) $((8 + 97 + 2)) 69 15
click_at $((488 + 16 + 80)) $((8 + 555 + 10))    # into the "Datei" box
crop strip 488 8 209 60
xdotool mousemove $((WIN_X + 100)) $((WIN_Y + 300))  # over the orbits: the panel folds
wait_until "the panel does not fold" changed strip 488 8 209 60
xdotool type --delay 20 "abc"
xdotool key Tab Up shift+Tab shift+Tab Up
xdotool mousemove $((WIN_X + 488 + 190)) $((WIN_Y + 8 + 15))  # over the strip: it unfolds
wait_until "the panel does not unfold, or the file name changed" \
    same_again file_text $((488 + 16 + 3)) $((8 + 555 + 3)) 171 15
same_again start_text $((704 + 120 + 2)) $((8 + 97 + 2)) 69 15 ||
    fail "keys under the folded panel changed the mission"
echo "ok: the folded panel's controls take no keys"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# --- Radedi: thirteen Tabs and Space on the information page close the page,
# not the program under it.
start_app "$RADEDI" Erdradedibahn
xdotool windowfocus --sync "$WINDOW"
crop before 8 8 640 680  # the drawing area
click_at $((656 + 40 + 56)) $((184 + 80 + 12))  # "Info"
wait_until "Info does not show the information page" changed before 8 8 640 680
for _ in $(seq 13); do xdotool key Tab; done
xdotool key space
page_closed() { ! changed before 8 8 640 680; }
wait_until "Space after thirteen Tabs did not close the page, or acted under it" page_closed
kill -0 "$APP_PID" 2>/dev/null || fail "Space after thirteen Tabs on the page ended Radedi"
echo "ok: Tab and Space on Radedi's information page act on the page only"
