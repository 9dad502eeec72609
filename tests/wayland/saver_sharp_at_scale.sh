#!/usr/bin/env bash
# On an output that sway scales by 1.5 or 2, or turns a quarter turn, the
# saver draws in the output's own pixels: a screenshot of the output holds
# two colours, black and the solid's green, with no shade between them that
# a scaled picture would have, and the still solid has the size in device
# pixels that it has at scale 1. At 1.5 the output is 1920 x 1080, whose
# logical size is whole (1280 x 720): of 1280 x 720 it would be 853⅓ wide,
# which sway gives a surface as 853, and which no buffer fills exactly.
source "$(dirname "$0")/sway_session.sh"
source "$(dirname "$0")/../veltra_process.sh"

# The solid's bounding box, WxH, in a screenshot of the output; fails while none is drawn.
solid_box() {
    grim -o HEADLESS-1 "$SESSION_DIR/output.png" || return 1
    [ "$(pixels_of "$SESSION_DIR/output.png" "$(identify -format %wx%h+0+0 "$SESSION_DIR/output.png")" \
        '#00FF00')" -gt 100 ] || return 1
    convert "$SESSION_DIR/output.png" -fill black +opaque '#00FF00' -format '%@' info: | cut -d+ -f1
}

start_sway 1
printf '[VELTRA]\r\ndx=0\r\ndy=0\r\ndt1=0\r\ndt2=0\r\n' >"$XDG_CONFIG_HOME/VELTRA.INI"
unscaled=
for shape in "mode 1280x720 scale 1" "mode 1920x1080 scale 1.5" "mode 1280x720 scale 2" "mode 1280x720 transform 90"; do
    swaymsg output HEADLESS-1 scale 1 transform normal, output HEADLESS-1 $shape >/dev/null
    start_veltra /s
    wait_until "$shape: no solid on the output" solid_box
    box=$(solid_box)
    colours=$(convert "$SESSION_DIR/output.png" -unique-colors -format '%w' info:)
    [ "$colours" -eq 2 ] || fail "$shape: $colours colours on the output, not black and green alone"
    unscaled=${unscaled:-$box}
    [ "$box" = "$unscaled" ] || fail "$shape: the solid is $box device pixels, $unscaled at scale 1"
    kill "$VELTRA_PID"
    expect_exit 0 "after SIGTERM, $shape"
done
