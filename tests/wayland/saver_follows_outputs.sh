#!/usr/bin/env bash
# An output plugged in while the saver runs gets a full-screen window of its
# own, black, and the saver goes on over all three.
source "$(dirname "$0")/sway_session.sh"
source "$(dirname "$0")/../veltra_process.sh"

third_output_covered() {
    [ "$(saver_windows | grep -c .)" -eq 3 ] || return 1
    grab_screen "$SESSION_DIR/shot.png"
    # sway puts the new output, of 1920 x 1080, right of the others.
    [ "$(pixels_unlike "$SESSION_DIR/shot.png" 1920x1080+2560+0 '#000000')" -eq 0 ]
}

start_sway 2
# The solid held still where it starts, at the centre of the first two outputs.
printf '[VELTRA]\r\ndx=0\r\ndy=0\r\n' >"$XDG_CONFIG_HOME/VELTRA.INI"
start_veltra /s
wait_until "the saver did not start" saver_shown
swaymsg create_output >/dev/null
wait_until "the new output has no black window of the saver" third_output_covered
expect_running "after an output was plugged in"
