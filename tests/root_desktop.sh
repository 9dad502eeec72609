#!/usr/bin/env bash
# With --root and no host, under a window manager (openbox), the saver is the
# desktop: a window over the whole root window, at the bottom of the stack,
# with the other windows in view over it. It is of the desktop type, in no
# taskbar or pager; it never takes the focus, Alt-Tab included, no key, click
# or movement ends it, and it ends with exit code 0 on SIGTERM.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
source "$(dirname "$0")/openbox_session.sh"
source "$(dirname "$0")/host_session.sh"
start_xvfb 1024x768
xsetroot -solid '#808080'
start_openbox

xmessage -geometry 300x200+50+60 "A window over the desktop" &
other=$(wait_for_window xmessage)
start_veltra --root
window=$(wait_for_window MainForm)
window_lies_at "$window" 0,0,1024,768 || fail "the desktop lies at $WINDOW_GEOMETRY, not over the root window"

xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DESKTOP$' ||
    fail "not a desktop window: $(xprop -id "$window" _NET_WM_WINDOW_TYPE)"
states=$(xprop -id "$window" _NET_WM_STATE)
for state in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER _NET_WM_STATE_BELOW; do
    grep -q "$state" <<<"$states" || fail "no $state: $states"
done
# The window manager's list, bottom first.
bottom_window() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'
}
[ "$(($(bottom_window)))" = "$window" ] || fail "the desktop is not at the bottom: $(xprop -root _NET_CLIENT_LIST_STACKING)"

eval "$(xdotool getwindowgeometry --shell "$other")"
# desktop_under_other SHOT: the solid on the desktop, and xmessage's white, with a line of black text, over it.
desktop_under_other() {
    local whiteness
    whiteness=$(convert "$1" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format '%[fx:mean]' info:)
    awk -v w="$whiteness" 'BEGIN { exit !(w > 0.8) }' || { SHOT_FAULT="the other window is not in view"; return 1; }
    [ "$(solid_pixels "$1")" -gt 100 ] || { SHOT_FAULT="no solid on the desktop"; return 1; }
}
wait_for_shot "not the desktop beneath the other window" "$SESSION_DIR/desktop.png" desktop_under_other

focused() { xdotool getwindowfocus getwindowname; }
[ "$(focused)" = xmessage ] || fail "the window manager gave the focus to $(focused)"
for cycle in 1 2 3; do
    xdotool key alt+Tab
    sleep 0.3
    [ "$(focused)" != MainForm ] || fail "Alt-Tab gave the desktop the focus"
done

# Input over the desktop is no one's: past the first second, a movement, a
# left click and a key over it leave it running.
xdotool mousemove 700 500 sleep 1.2 mousemove 750 550 click 1 key x
sleep 0.3
expect_running "after input over the desktop"

kill "$VELTRA_PID"
expect_exit 0 "after SIGTERM"
