# Shared by the real-window tests: a private X server, the program under
# test, screenshots and pixel reads. Source it; call start_display first.
set -euo pipefail

# start_display [WIDTHxHEIGHT]: the screen is 1280 x 1024 unless given.
start_display() {
    # Xvfb picks a free display itself and tells its number, so tests that
    # run side by side never share a screen. Without -noreset the server
    # resets when its last client goes, and a program started just then
    # cannot connect.
    local numberFile="$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$numberFile" >/dev/null 2>&1 &
    XVFB_PID=$!
    trap stop_all EXIT
    for _ in $(seq 100); do
        [ -s "$numberFile" ] && break
        sleep 0.1
    done
    [ -s "$numberFile" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n 1 "$numberFile")"
    unset QT_QPA_PLATFORM
}

stop_all() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
    # Wait until the server has removed its socket, so that the next test's
    # server on the same display number is not disturbed by this cleanup.
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
}

# start_app BINARY WINDOW_NAME: starts the program and waits for its window
# (up to 30 s: a sanitizer build on a loaded machine starts slowly), then
# until the window shows its controls.
start_app() {
    "$1" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    for _ in $(seq 300); do
        WINDOW=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1 || true)
        [ -n "$WINDOW" ] && break
        sleep 0.1
    done
    [ -n "$WINDOW" ] || { echo "window '$2' did not appear" >&2; cat "$WORK/app.log" >&2; return 1; }
    wait_until "window '$2' shows nothing" window_drawn
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"  # X, Y, WIDTH, HEIGHT
    WIN_X=$X
    WIN_Y=$Y
}

# window_drawn: whether the window shows more than a plain background.
window_drawn() {
    import -window "$WINDOW" "$WORK/window.png" 2>/dev/null &&
        [ "$(convert "$WORK/window.png" -format %k info:)" -ge 16 ]
}

# click_at X Y: a left click at client coordinates of the window.
click_at() {
    xdotool mousemove "$((WIN_X + $1))" "$((WIN_Y + $2))" click 1
}

screenshot() {
    import -window root "$1"
}

# pixel FILE X Y: "R,G,B" of the screenshot at client coordinates.
pixel() {
    convert "$1" -format "%[fx:int(255*p{$((WIN_X + $2)),$((WIN_Y + $3))}.r)],%[fx:int(255*p{$((WIN_X + $2)),$((WIN_Y + $3))}.g)],%[fx:int(255*p{$((WIN_X + $2)),$((WIN_Y + $3))}.b)]" info:
}

expect_pixel() {
    local got
    got=$(pixel "$1" "$2" "$3")
    if [ "$got" != "$4" ]; then
        echo "FAIL: pixel ($2, $3) of $1 is $got, expected $4 ($5)" >&2
        return 1
    fi
    echo "ok: $5"
}

# wait_until WHAT COMMAND...: runs the command until it succeeds, for at most
# 20 seconds (a slow machine or a sanitizer build takes its time); fails with
# WHAT otherwise.
wait_until() {
    local what=$1
    shift
    for _ in $(seq 80); do
        "$@" && return 0
        sleep 0.25
    done
    echo "FAIL: $what" >&2
    return 1
}

# pixel_is X Y R,G,B: whether the screen shows that colour at client coordinates now.
pixel_is() {
    screenshot "$WORK/now.png"
    [ "$(pixel "$WORK/now.png" "$1" "$2")" = "$3" ]
}

# wait_pixel X Y R,G,B WHAT: waits until the screen shows that colour there.
wait_pixel() {
    if ! wait_until "pixel ($1, $2) is not $3 ($4)" pixel_is "$1" "$2" "$3"; then
        echo "  but $(pixel "$WORK/now.png" "$1" "$2")" >&2
        return 1
    fi
    echo "ok: $4"
}
