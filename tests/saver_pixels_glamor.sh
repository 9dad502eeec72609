#!/usr/bin/env bash
# On an X server that draws with GL (Xephyr -glamor) the saver's pixels are
# those it shows on Xvfb, which draws in software: the same frame, pixel for
# pixel, of a still solid and of the first frame of a moving one. A wait of a
# minute after the first frame holds each picture still for the shots.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
start_xvfb 1024x768
OUTER_DISPLAY=$DISPLAY
Xephyr -displayfd 4 -glamor -screen 640x480 -nolisten tcp -noreset 4>"$SESSION_DIR/xephyr-display" \
    2>"$SESSION_DIR/xephyr.log" &
wait_until "Xephyr did not start" test -s "$SESSION_DIR/xephyr-display"
GLAMOR_DISPLAY=":$(head -n 1 "$SESSION_DIR/xephyr-display")"
# Xvfb's own screen of the same size, for the saver to draw the same picture on.
rm -f "$SESSION_DIR/display"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$SESSION_DIR/display" 2>/dev/null &
PLAIN_PID=$!
wait_until "the second Xvfb did not start" test -s "$SESSION_DIR/display"
PLAIN_DISPLAY=":$(head -n 1 "$SESSION_DIR/display")"

# lit SHOT: some of the solid is drawn, on black.
lit() {
    convert "$1" -format %c histogram:info:- | grep -q -v '#000000' || { SHOT_FAULT="nothing drawn"; return 1; }
}
# shot_on DISPLAY NAME: the saver's picture there once drawn, in $SESSION_DIR/NAME.png.
shot_on() {
    DISPLAY=$1 start_veltra /s
    DISPLAY=$1 wait_for_shot "no frame on $1" "$SESSION_DIR/$2.png" lit
    kill "$VELTRA_PID"
    wait "$VELTRA_PID" || true
}
for settings in 'dx=0\ndy=0\ndt1=0\ndt2=0' 'dx=4\ndy=4\ndt1=3\ndt2=1'; do
    printf "[VELTRA]\nSpeed=60000\n$settings\n" >"$XDG_CONFIG_HOME/VELTRA.INI"
    shot_on "$PLAIN_DISPLAY" plain
    shot_on "$GLAMOR_DISPLAY" glamor
    differing=$(compare -metric AE "$SESSION_DIR/plain.png" "$SESSION_DIR/glamor.png" null: 2>&1 || true)
    [ "${differing%% *}" = 0 ] || fail "with $settings, $differing pixels differ between Xvfb and Xephyr -glamor"
done
kill "$PLAIN_PID"
