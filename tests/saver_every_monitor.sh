#!/usr/bin/env bash
# On a desktop of two monitors side by side the saver covers both in black, the
# solid starting at the centre of the whole desktop, and a movement on the
# second monitor ends it with exit code 0. What it covers is the whole X screen,
# every monitor and the root window: also where RandR knows of the first head
# alone, and when RandR drops a monitor from an X screen that keeps its size.
# The same where the desktop asks Qt programs to scale by 2 (the dialog is one):
# the saver draws in device pixels, with lines one device pixel wide.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
source "$(dirname "$0")/xephyr_session.sh"
source "$(dirname "$0")/solid_at.sh"
start_two_heads
xsetroot -solid '#808080'
printf '[VELTRA]\ndx=0\ndy=0\n' >"$XDG_CONFIG_HOME/VELTRA.INI"
# The pointer waits on the second monitor.
xdotool mousemove 1536 384

# Until the heads are announced, RandR tells Qt of one monitor of 1024 x 768.
start_veltra /s
window=$(wait_for_window MainForm)
window_lies_at "$window" 0,0,2048,768 || fail "the window lies at $WINDOW_GEOMETRY, not over both heads"
expect_solid_at both-heads 2048x768+0+0 1024 384
unscaled_pixels=$SOLID_PIXELS

# When RandR's monitors and the X screen agree, nothing moves.
announce_two_monitors
sleep 1
window_lies_at "$window" 0,0,2048,768 || fail "with both monitors announced, the window lies at $WINDOW_GEOMETRY"
expect_solid_at both-monitors 2048x768+0+0 1024 384

remove_right_monitor
sleep 1
window_lies_at "$window" 0,0,2048,768 || fail "a monitor dropped, the window lies at $WINDOW_GEOMETRY"
expect_solid_at monitor-dropped 2048x768+0+0 1024 384
expect_running "when a monitor was dropped"
add_right_monitor

xdotool mousemove_relative 5 5
expect_exit 0 "after a movement on the second monitor"

QT_SCALE_FACTOR=2 start_veltra /s
window=$(wait_for_window MainForm)
window_lies_at "$window" 0,0,2048,768 || fail "scaled by 2, the window covers $WINDOW_GEOMETRY"
expect_solid_at scaled-by-2 2048x768+0+0 1024 384
# Lines two pixels wide, or a solid drawn in logical pixels, would come near twice as many.
[ $((SOLID_PIXELS * 10)) -le $((unscaled_pixels * 13)) ] ||
    fail "scaled by 2, the solid has $SOLID_PIXELS pixels where it had $unscaled_pixels"
IFS='x+' read -r w h _ <<<"$SOLID_BOX"
[ "$w" -le 200 ] && [ "$h" -le 200 ] || fail "scaled by 2, the solid spreads over $SOLID_BOX"
xdotool key x
expect_exit 0 "after a key, scaled by 2"
