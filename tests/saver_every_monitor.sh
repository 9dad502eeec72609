#!/usr/bin/env bash
# On a desktop of two monitors side by side the saver covers both in black, the
# solid starting at the centre of the whole desktop. It follows the desktop when
# a monitor goes and comes back, the solid staying inside what it covers, and a
# movement on the second monitor ends it with exit code 0. The same on monitors
# that Qt scales by 2.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
source "$(dirname "$0")/xephyr_session.sh"
start_two_monitors
xsetroot -solid '#808080'
# The solid turns without moving, so that where it starts is where it is seen.
printf '[VELTRA]\ndx=0\ndy=0\n' >"$XDG_CONFIG_HOME/VELTRA.INI"
# The pointer waits on the second monitor.
xdotool mousemove 1536 384

# Takes a screenshot named $1 of the part $2 (WxH+X+Y) of the desktop, which
# must hold nothing but black and the green solid, centred at x $3, y $4 give
# or take the few pixels that its outline shifts by as it turns.
expect_solid_at() {
    local shot="$SESSION_DIR/$1.png" others box w h x y
    screenshot "$shot"
    convert "$shot" -crop "$2" +repage "$shot"
    others=$(convert "$shot" -format %c histogram:info:- | grep -v -e '#000000' -e '#00FF00' || true)
    [ -z "$others" ] || fail "$1: colours other than black and green: $others"
    box=$(convert "$shot" -format %@ info:)
    IFS='x+' read -r w h x y <<<"$box"
    local cx=$((x + w / 2)) cy=$((y + h / 2))
    [ $((cx - $3)) -le 6 ] && [ $(($3 - cx)) -le 6 ] && [ $((cy - $4)) -le 6 ] && [ $(($4 - cy)) -le 6 ] ||
        fail "$1: the solid's centre is at $cx,$cy instead of $3,$4"
}

start_veltra /s
window=$(wait_for_window MainForm)
window_lies_at "$window" 0,0,2048,768 || fail "the window lies at $WINDOW_GEOMETRY, not over both monitors"
sleep 0.5
expect_solid_at both-monitors 2048x768+0+0 1024 384

remove_right_monitor
wait_until "the window did not shrink to the one monitor left" window_lies_at "$window" 0,0,1024,768
sleep 0.3
# The right margin of the new desktop stops the solid 96 pixels from its edge.
expect_solid_at one-monitor 1024x768+0+0 928 384
expect_running "when a monitor went"

add_right_monitor
wait_until "the window did not grow over the monitor that came back" window_lies_at "$window" 0,0,2048,768
sleep 0.3
expect_solid_at monitor-back 2048x768+0+0 928 384

xdotool mousemove_relative 5 5
expect_exit 0 "after a movement on the second monitor"

QT_SCALE_FACTOR=2 start_veltra /s
window=$(wait_for_window MainForm)
window_lies_at "$window" 0,0,2048,768 || fail "scaled by 2, the window covers $WINDOW_GEOMETRY"
sleep 0.5
expect_solid_at scaled-by-2 2048x768+0+0 1024 384
xdotool key x
expect_exit 0 "after a key, scaled by 2"
