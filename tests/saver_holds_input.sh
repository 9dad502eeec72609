#!/usr/bin/env bash
# On a desktop with a window manager the saver holds the screen: a window that
# opens over it is covered again, one that the window manager gives the focus
# takes no key, and the next key ends the saver with exit code 0. When another
# program holds the keyboard and the pointer, the saver runs all the same, and
# a key or a movement ends it as ever. Under a compositing manager, where
# the X server counts every window as uncovered, a window that opens over the
# saver is covered again all the same.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
source "$(dirname "$0")/openbox_session.sh"
start_xvfb 1024x768
xsetroot -solid '#808080'
start_openbox

# black_and_green SHOT: whether the shot shows the saver alone, black with a green solid.
black_and_green() {
    local others
    others=$(convert "$1" -format %c histogram:info:- | grep -v -e '#000000' -e '#00FF00' || true)
    [ -z "$others" ] || { SHOT_FAULT="colours other than black and green: $others"; return 1; }
    grep -q '#00FF00' < <(convert "$1" -format %c histogram:info:-) || { SHOT_FAULT="no solid"; return 1; }
}

# Waits for a screenshot named $1 that shows the saver alone; fails with $2 if none comes.
only_black_and_green() {
    wait_for_shot "the saver is not alone on the screen $2" "$SESSION_DIR/$1.png" black_and_green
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
[ "$(wc -l <"$SESSION_DIR/veltra.log")" -eq 1 ] ||
    fail "the saver did not say in one line that it runs without holding the input: $(cat "$SESSION_DIR/veltra.log")"
only_black_and_green beside-a-grab "beside another program's grab"
# The keys are the user's all the same: one ends the saver while the other program holds them.
xdotool key x
expect_exit 0 "after a key that another program holds"
kill "$grabber"
wait "$grabber" 2>/dev/null || true

other_client grab held
grabber=$OTHER_PID
start_veltra /s
wait_for_window MainForm >/dev/null
sleep 1.2  # past the first second, in which movements do not count
xdotool mousemove_relative 5 5
expect_exit 0 "after a movement of a pointer that another program holds"
kill "$grabber"
wait "$grabber" 2>/dev/null || true

xcompmgr >"$SESSION_DIR/xcompmgr.log" 2>&1 &
compositor=$!
start_veltra /s
wait_for_window MainForm >/dev/null
other_client popup shown
popup=$OTHER_PID
only_black_and_green composited "with a window opened over the saver under a compositing manager"
xdotool key x
expect_exit 0 "after a key, under a compositing manager"
kill "$popup" "$compositor"
