#!/usr/bin/env bash
# saver_depth.sh DEPTH: the saver on an X server of that depth. At 24, and at
# 16 and 30, whose pixels are not those of depth 24, it draws the same, over the
# whole screen and in a host's window: every shot one clean frame (the solid in
# one of its five colours on black, no trail of earlier frames), and all five
# colours in turn. At 8 it says in one line that it cannot draw there, and
# exits 1.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/host_session.sh"
source "$(dirname "$0")/veltra_process.sh"
depth=$1
start_xvfb 1024x768 "$depth"
xsetroot -solid '#808080'

if [ "$depth" -le 8 ]; then
    for where in /s --root; do
        start_veltra "$where"
        expect_exit 1 "on a display of depth $depth ($where)"
        [ "$(wc -l <"$SESSION_DIR/veltra.log")" -eq 1 ] && grep -q '^veltra: ' "$SESSION_DIR/veltra.log" ||
            fail "not the one line that says why ($where): $(head -c 2000 "$SESSION_DIR/veltra.log")"
    done
    exit 0
fi

# Each colour lasts ten frames, so that a shot now and then meets each of them.
printf '[VELTRA]\r\nInterval=10\r\n' >"$XDG_CONFIG_HOME/VELTRA.INI"

# clean_frame SHOT [WxH+X+Y]: the colour of the one frame that the shot (or
# that part of it) shows, or a failure that says what else it shows. A frame
# is black, and a solid in one colour of the five that fits within 200 pixels
# either way: its edges reach some 90 pixels from the centre.
clean_frame() {
    local colours others lit extent
    colours=$(colours_of "$1" "${2:-}")
    others=$(grep -v -E "#000000 " <<<"$colours" | grep -v -E "($SOLID_COLOURS) " || true)
    [ -z "$others" ] || fail "colours other than black and the solid's: $others"
    lit=$(grep -c -E "($SOLID_COLOURS) " <<<"$colours" || true)
    [ "$lit" -eq 1 ] || fail "not one colour of the solid but $lit: $colours"
    extent=$(convert "$1" ${2:+-crop "$2" +repage} -bordercolor black -border 1 -format '%@' info:)
    awk -F'[x+]' '{ exit !($1 <= 200 && $2 <= 200) }' <<<"$extent" ||
        fail "lit pixels spread over $extent: more than one frame's solid"
    [ "$(solid_pixels "$1" "${2:-}")" -gt 300 ] || fail "too little solid for a frame: $colours"
    grep -o -E "$SOLID_COLOURS" <<<"$colours"
}

# The grey of the background as this depth shows it.
screenshot "$SESSION_DIR/background.png"
background=$(convert "$SESSION_DIR/background.png" -format '#%[hex:p{0,0}]' info:)

# something_drawn [WxH+X+Y]: whether the screen, or that part of it, is other
# than black and the background anywhere: the first frame is there.
something_drawn() {
    screenshot "$SESSION_DIR/first.png"
    colours_of "$SESSION_DIR/first.png" "${1:-}" | grep -q -v -E "(#000000|$background) "
}

# every_colour_cleanly "what" [WxH+X+Y]: from the first frame on, shots until
# all five colours have been seen, each shot one clean frame.
every_colour_cleanly() {
    local seen="" colour deadline=$((SECONDS + 60)) shot="$SESSION_DIR/shot.png"
    wait_until "nothing drawn $1" something_drawn "${2:-}"
    while [ "$(tr ' ' '\n' <<<"$seen" | sort -u | grep -c .)" -lt 5 ]; do
        [ $SECONDS -lt $deadline ] || fail "not all five colours $1, only$seen"
        screenshot "$shot"
        colour=$(clean_frame "$shot" "${2:-}") || exit 1
        seen+=" $colour"
    done
    echo "depth $depth, $1: clean frames in all five colours"
}

start_veltra /s
wait_for_window MainForm >/dev/null
every_colour_cleanly "over the whole screen"
xdotool key x
expect_exit 0 "after a key"

# The host's window in the background's grey: its own white, one of the solid's
# colours, would pass for a first frame drawn before the saver has drawn any.
xmessage -bg '#808080' -geometry 400x100+50+60 host 2>/dev/null &
host=$(wait_for_window xmessage)
eval "$(xdotool getwindowgeometry --shell "$host")"
part="${WIDTH}x${HEIGHT}+$X+$Y"
start_veltra --window-id "$host"
every_colour_cleanly "in a host's window" "$part"
screenshot "$SESSION_DIR/last.png"
[ "$(solid_pixels "$SESSION_DIR/last.png")" -eq "$(solid_pixels "$SESSION_DIR/last.png" "$part")" ] ||
    fail "the solid's colours outside the host's window"
kill "$VELTRA_PID"
expect_exit 0 "after SIGTERM"
