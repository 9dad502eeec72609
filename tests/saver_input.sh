#!/usr/bin/env bash
# What ends the saver and what does not: the right and middle buttons leave it
# running; the left button, a key with Alt, and a mouse movement after the
# first second end it with exit code 0.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
start_xvfb 640x480

# Without a window manager the pointer decides which window has the keyboard;
# it starts in the middle of the screen, over the saver.
start_veltra /s
wait_for_window MainForm >/dev/null
sleep 1.2
xdotool click 3
xdotool click 2
sleep 0.3
expect_running "after a right and a middle click"
xdotool click 1
expect_exit 0 "after a left click"

start_veltra
wait_for_window MainForm >/dev/null
xdotool key alt+F4
expect_exit 0 "after Alt+F4"

start_veltra /S
wait_for_window MainForm >/dev/null
sleep 1.2
xdotool mousemove_relative 5 5
expect_exit 0 "after a late mouse movement"
