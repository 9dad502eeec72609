#!/usr/bin/env bash
# On two outputs the saver shows a full-screen window on each, every pixel of
# both black but the solid's, the pointer hidden over whichever it is on; the
# solid, held still, stands at the centre of the rectangle around both, half on
# each. Tried five times, the pointer on one output and then the other: a second
# window could take its full-screen size and never be seen drawn.
source "$(dirname "$0")/sway_session.sh"
source "$(dirname "$0")/../veltra_process.sh"

both_outputs_covered() {
    [ "$(saver_windows | sort | tr '\n' ' ')" = "HEADLESS-1 1280x720+0+0 HEADLESS-2 1280x720+1280+0 " ]
}

# Every pixel of the desktop black or the solid's green, the pointer included,
# and the still solid's bounding box centred on the desktop's centre (1280, 360).
solid_alone_at_centre() {
    local whole="${DESKTOP_WIDTH}x$DESKTOP_HEIGHT+0+0" green width height left top
    grab_screen "$SESSION_DIR/shot.png" -c
    green=$(pixels_of "$SESSION_DIR/shot.png" "$whole" '#00FF00')
    [ "$green" -gt 100 ] && [ $((green + $(pixels_of "$SESSION_DIR/shot.png" "$whole" '#000000'))) -eq \
        $((DESKTOP_WIDTH * DESKTOP_HEIGHT)) ] || return 1
    IFS=x+ read -r width height left top < <(convert "$SESSION_DIR/shot.png" -fill black +opaque '#00FF00' \
        -format '%@\n' info:)
    [ "$((left + width / 2)),$((top + height / 2))" = 1280,360 ]
}

start_sway 2
start_pointer
printf '[VELTRA]\r\ndx=0\r\ndy=0\r\ndt1=0\r\ndt2=0\r\n' >"$XDG_CONFIG_HOME/VELTRA.INI"

for try in 1 2 3 4 5; do
    pointer to $((try % 2 == 1 ? 300 : 1580)) 200
    start_keyboard
    start_veltra /s
    wait_until "try $try: the saver does not cover both outputs: $(saver_windows)" both_outputs_covered
    wait_until "try $try: not all black but the solid, the pointer shown, or the solid not at 1280,360" \
        solid_alone_at_centre
    type_key x
    expect_exit 0 "after a key, try $try"
done
