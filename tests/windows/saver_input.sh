#!/usr/bin/env bash
# What ends veltra.scr's saver and what does not: the right and middle buttons
# leave it running; the left button, a key with Alt, and a mouse movement after
# the first second end it with exit code 0.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480

# Keys go to the window under the pointer, which starts over the saver.
start_scr /s
wait_for_window MainForm >/dev/null
sleep 1.2
xdotool click 3
xdotool click 2
sleep 0.3
expect_running "after a right and a middle click"
xdotool click 1
expect_exit 0 "after a left click"

start_scr /s
wait_for_window MainForm >/dev/null
xdotool key alt+F4
expect_exit 0 "after Alt+F4"

start_scr /s
wait_for_window MainForm >/dev/null
sleep 1.2
xdotool mousemove_relative 5 5
expect_exit 0 "after a late mouse movement"
