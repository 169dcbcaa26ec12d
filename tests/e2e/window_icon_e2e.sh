#!/usr/bin/env bash
# Both windows carry their icon for the task bar (the window manager's icon
# property, at the small sizes at least) and the class their desktop entries
# name.
#
#   window_icon_e2e.sh PATH/TO/tramonta PATH/TO/radedi
TRAMONTA=$1
RADEDI=$2
WORK=$(mktemp -d)
source "$(dirname "$0")/xvfb_session.sh"
start_display

check_window() {  # check_window PROGRAM CAPTION
    start_app "$1" "$2"
    local name icons
    name=$(basename "$1")
    icons=$(xprop -id "$WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    for size in 16 32 48; do
        [[ $icons == *"Icon ($size x $size)"* ]] ||
            { echo "FAIL: $name has no $size pixel icon: $icons" >&2; exit 1; }
    done
    xprop -id "$WINDOW" WM_CLASS | grep -q "\"$name\", \"$name\"" ||
        { echo "FAIL: $name's window class: $(xprop -id "$WINDOW" WM_CLASS)" >&2; exit 1; }
    echo "ok: $name's window carries $icons"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
}
check_window "$TRAMONTA" Tramonta
check_window "$RADEDI" Erdradedibahn
rm -rf "$WORK"
