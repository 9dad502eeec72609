#!/usr/bin/env bash
# veltra.scr /s with every step 0 shows the still solid black on the whole
# screen, its vertex pixels lit exactly where the Linux program lights them;
# a key ends it with exit code 0.
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/saver_pictures.sh"
start_xvfb 1023x767
use_settings dx=0 dy=0 dt1=0 dt2=0

linux_picture "$SESSION_DIR/linux.png"

start_scr /s
window=$(wait_for_window MainForm)
window_lies_at "$window" 0,0,1023,767 || fail "the window lies at $WINDOW_GEOMETRY"
shot="$SESSION_DIR/windows.png"
shoot_still_picture "$shot"

vertices=$("$STILL_VERTICES" 1023 767)
format=$(printf '%%[hex:p{%s}] ' $vertices)
windows=$(convert "$shot" -format "$format" info:)
linux=$(convert "$SESSION_DIR/linux.png" -format "$format" info:)
[ "$windows" = "$linux" ] || fail "vertex pixels at $(echo $vertices): Windows $windows, Linux $linux"
case " $windows " in *" 000000 "*) fail "an unlit vertex pixel at $(echo $vertices): $windows" ;; esac

xdotool key x
expect_exit 0 "after a key"
