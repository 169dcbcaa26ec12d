#!/usr/bin/env bash
# Tramonta in a real window: it opens on the information page; "Simulation"
# shows the orbit view with the Sun at its pixel.
BIN=$1
WORK=$(mktemp -d)
source "$(dirname "$0")/xvfb_session.sh"
start_display
start_app "$BIN" Tramonta

# The information page (white paper) and the grey panel around it.
wait_pixel 80 40 "255,255,255" "information page shown"
expect_pixel "$WORK/now.png" 30 690 "112,112,112" "info panel grey"

click_at $((440 + 76)) $((676 + 12))
wait_pixel 338 375 "254,254,0" "yellow Sun at (338, 375)"
expect_pixel "$WORK/now.png" 20 400 "0,0,0" "black orbit background"
rm -rf "$WORK"
