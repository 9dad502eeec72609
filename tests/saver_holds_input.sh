#!/usr/bin/env bash
# On a desktop with a window manager the saver holds the screen: a window that
# opens over it is covered again, one that the window manager gives the focus
# takes no key, and the next key ends the saver with exit code 0. When another
# program holds the keyboard and the pointer, the saver runs all the same and
# ends on a key once that program lets go. Under a compositing manager, where
# the X server counts every window as uncovered, a window that opens over the
# saver is covered again all the same.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
source "$(dirname "$0")/openbox_session.sh"
start_xvfb 1024x768
xsetroot -solid '#808080'
start_openbox

# Takes a screenshot named $1 and fails with $2 if it shows more than the saver.
only_black_and_green() {
    local shot="$SESSION_DIR/$1.png" others
    screenshot "$shot"
    others=$(convert "$shot" -format %c histogram:info:- | grep -v -e '#000000' -e '#00FF00' || true)
    [ -z "$others" ] || fail "colours other than black and green $2: $others"
}

# Starts another X client in the background and waits for the line it prints when ready.
other_client() {
    "$OTHER_X_CLIENT" "$1" >"$SESSION_DIR/$1.out" &
    OTHER_PID=$!
    wait_until "the other client did not get to '$2'" grep -qx "$2" "$SESSION_DIR/$1.out"
}

start_veltra /s
wait_for_window MainForm >/dev/null
other_client popup shown
popup=$OTHER_PID
xmessage -geometry 400x200+300+300 "A window that takes the focus" &
focused=$!
wait_for_window xmessage >/dev/null
# Only the saver's hold on the keyboard keeps the next key from going there.
wait_until "the window manager gave the new window no focus" \
    test "$(xdotool getwindowfocus getwindowname)" = xmessage
sleep 0.3
only_black_and_green covered-again "with two windows opened over the saver"
xdotool key x
expect_exit 0 "after a key, with two windows opened over it"
kill "$popup" "$focused"

other_client grab held
grabber=$OTHER_PID
start_veltra /s
wait_for_window MainForm >/dev/null
# Past the second in which the saver tries again to take the input.
sleep 1.5
expect_running "while another program holds the keyboard and the pointer"
grep -q "another program holds the keyboard and the pointer" "$SESSION_DIR/veltra.log" ||
    fail "the saver did not say that it runs without holding the input"
only_black_and_green beside-a-grab "beside another program's grab"
xdotool key x
sleep 0.3
expect_running "after a key that the other program holds"
kill "$grabber"
wait "$grabber" 2>/dev/null || true
xdotool key x
expect_exit 0 "after a key, once the other program let go"

xcompmgr >"$SESSION_DIR/xcompmgr.log" 2>&1 &
compositor=$!
start_veltra /s
wait_for_window MainForm >/dev/null
other_client popup shown
popup=$OTHER_PID
sleep 0.3
only_black_and_green composited "with a window opened over the saver under a compositing manager"
xdotool key x
expect_exit 0 "after a key, under a compositing manager"
kill "$popup" "$compositor"
