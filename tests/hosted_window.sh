#!/usr/bin/env bash
# The saver in a window that a host hands it: it draws inside that window,
# follows its size, leaves input to the host and needs no lock, ends at once
# with exit code 0 on SIGTERM or SIGINT, and ends when the window goes away.
# Where there is no such window, or no X11 to have one, it says so in one line
# and ends with exit code 1.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
source "$(dirname "$0")/host_session.sh"
start_xvfb 800x600
xsetroot -solid '#336699'

# The bounding box of the solid's first colour on the screen, as
# "LEFT TOP RIGHT BOTTOM" (exclusive), or nothing when there is none.
green_box() {
    screenshot "$SESSION_DIR/shot.png"
    convert "$SESSION_DIR/shot.png" -fill black +opaque '#00FF00' -format '%@' info: |
        awk -F'[x+]' '$1 > 1 || $2 > 1 { print $3, $4, $3 + $1, $4 + $2 }'
}

# green_inside X Y WIDTH HEIGHT: some green, and all of it within the rectangle.
green_inside() {
    local box
    box=$(green_box)
    [ -n "$box" ] || return 1
    awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" \
        '{ exit !($1 >= x && $2 >= y && $3 <= x + w && $4 <= y + h) }' <<<"$box"
}

start_host_window
eval "$(xdotool getwindowgeometry --shell "$HOST")"
# A saver of its own runs beside it: hosted runs take no part in the one-instance rule.
"$VELTRA" /s >"$SESSION_DIR/own.log" 2>&1 &
OWN_PID=$!
wait_for_window MainForm >/dev/null
kill "$OWN_PID"
start_veltra --window-id "$HOST"
wait_until "no solid inside the host's window" green_inside "$X" "$Y" "$WIDTH" "$HEIGHT"

# Input is the host's: neither a key nor a click nor a movement ends it.
xdotool mousemove 100 100 sleep 1.2 mousemove 150 150 click 1 key x
sleep 0.5
expect_running "after input meant for the host"

xdotool windowsize "$HOST" 500 400
eval "$(xdotool getwindowgeometry --shell "$HOST")"
[ "$WIDTH,$HEIGHT" = "500,400" ] || fail "the host's window did not take its new size"
# The solid bounces 96 pixels inside the window: from the centre of the
# old 300 x 200 it reaches the new right part only by following the new size.
reaches_right() {
    green_box | awk -v x=$((X + 320)) '{ exit !($3 > x) }'
}
wait_until "the solid stays within the window's old size" reaches_right
green_inside "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "green outside the resized window"

# It holds neither the keyboard nor the pointer: another program takes both.
"$OTHER_X_CLIENT" grab >"$SESSION_DIR/grab.out" 2>&1 &
grabber=$!
grab_answered() { grep -qx held "$SESSION_DIR/grab.out" || ! kill -0 "$grabber" 2>/dev/null; }
wait_until "the other program did not answer" grab_answered
grep -qx held "$SESSION_DIR/grab.out" ||
    fail "another program could not take the keyboard and the pointer: $(cat "$SESSION_DIR/grab.out")"
kill "$grabber"
wait "$grabber" 2>/dev/null || true

# SIGTERM and SIGINT end it.
for signal in TERM INT; do
    kill -"$signal" "$VELTRA_PID"
    expect_exit 0 "after SIG$signal"
    start_veltra -window-id "$(printf '%d' "$HOST")"
    wait_until "no solid after a decimal window id" green_inside "$X" "$Y" "$WIDTH" "$HEIGHT"
done

# The window going away ends it too.
kill "$HOST_PID"
expect_exit 0 "after the host's window went away"

# No such window, or no window id at all: one line on standard error, exit code 1.
for id in 0x7fffffff 0 nonsense 0x1zz 99999999999999999999 ''; do
    start_veltra --window-id "$id"
    expect_exit 1 "for the window id '$id'"
    [ "$(wc -l <"$SESSION_DIR/veltra.log")" -eq 1 ] ||
        fail "not one line for the window id '$id': $(cat "$SESSION_DIR/veltra.log")"
done
