#!/usr/bin/env bash
# When the X screen changes size while the saver runs, the saver covers the new
# screen at once, in black: shrunk with its one monitor, the solid goes on from
# 96 pixels inside the new edge; grown past its monitor, which then shows only a
# part of it, the saver covers all of it and the solid stays where it is. A
# pointer that the server moves as the screen shrinks under it, and a change of
# size that the server refuses, end nothing; a movement of the user's does.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
source "$(dirname "$0")/solid_at.sh"
start_xvfb 2048x768
xsetroot -solid '#808080'
printf '[VELTRA]\ndx=0\ndy=0\n' >"$XDG_CONFIG_HOME/VELTRA.INI"
# A smaller mode for the X server's one monitor, which takes the screen's size with it.
xrandr --newmode half 65 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
xrandr --addmode screen half
# The pointer waits far right, where the shrinking screen moves it: the
# server's move is no user's movement.
xdotool mousemove 2000 700

start_veltra /s
window=$(wait_for_window MainForm)
window_lies_at "$window" 0,0,2048,768 || fail "the window lies at $WINDOW_GEOMETRY, not over the screen"
sleep 1.2  # past the first second, from which on a movement would end the saver
expect_solid_at whole-screen 2048x768+0+0 1024 384

xrandr --output screen --mode half
wait_until "the window did not shrink with the screen" window_lies_at "$window" 0,0,1024,768
expect_solid_at shrunk 1024x768+0+0 928 384

# Only the screen grows: its monitor stays 1024 x 768, and Qt tells of nothing.
xrandr --fb 2048x768
wait_until "the window did not grow with the screen past its monitor" window_lies_at "$window" 0,0,2048,768
expect_solid_at grown 2048x768+0+0 928 384

# A size larger than the server allows is refused, and ends nothing either.
xrandr --fb 40000x40000 >/dev/null 2>&1 || true
xrandr --output screen --mode half
wait_until "the window did not shrink with the screen again" window_lies_at "$window" 0,0,1024,768
expect_running "after changes of the screen's size that moved the pointer"

xdotool mousemove_relative 5 5
expect_exit 0 "after a movement"
