# Sourced by the saver-input tests of both programs, once the program's X
# server runs and start_saver starts it with the arguments given: what ends
# the saver and what does not. The right and middle buttons leave it running;
# the left button, a key with Alt, and a mouse movement after the first
# second end it with exit code 0.

# Without a window manager the pointer decides which window has the keyboard;
# it starts in the middle of the screen, over the saver.
start_saver /s
wait_for_window MainForm >/dev/null
sleep 1.2
xdotool click 3
xdotool click 2
sleep 0.3
expect_running "after a right and a middle click"
xdotool click 1
expect_exit 0 "after a left click"

start_saver
wait_for_window MainForm >/dev/null
xdotool key alt+F4
expect_exit 0 "after Alt+F4"

start_saver /S
wait_for_window MainForm >/dev/null
sleep 1.2
xdotool mousemove_relative 5 5
expect_exit 0 "after a late mouse movement"
