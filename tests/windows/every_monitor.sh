#!/usr/bin/env bash
# On two monitors side by side veltra.scr's saver covers both, the whole
# virtual screen, with the still solid where the Linux program puts it: at the
# centre of the whole desktop, pixel for pixel the same.
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/saver_pictures.sh"
source "$(dirname "$0")/../xephyr_session.sh"

# Two heads of 1024 x 768 in a nested Xephyr. Wine 8 takes the monitors from
# RandR where the server has it, and Xephyr's RandR knows one output only; so
# RandR is left out, and Wine finds the heads through Xinerama.
start_two_monitors -extension RANDR
xsetroot -solid '#808080'
use_settings dx=0 dy=0 dt1=0 dt2=0

linux_picture "$SESSION_DIR/linux.png"

start_scr /s
window=$(wait_for_window MainForm)
window_lies_at "$window" 0,0,2048,768 || fail "the window lies at $WINDOW_GEOMETRY"
shoot_still_picture "$SESSION_DIR/windows.png"
differing=$(compare -metric AE "$SESSION_DIR/linux.png" "$SESSION_DIR/windows.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "$differing pixels differ between the two programs"
xdotool key x
expect_exit 0 "after a key"
