#!/usr/bin/env bash
# XScreenSaver's settings, with Veltra chosen, run it as the preview in their own
# window: it draws in that little window and nowhere else, and ends when the
# settings close.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/host_session.sh"
source "$(dirname "$0")/xscreensaver_user.sh"
start_xvfb 1024x768
start_xscreensaver
"${AS_USER[@]}" xscreensaver-settings >"$SESSION_DIR/settings.log" 2>&1 &
SETTINGS_PID=$!
wait_until "the settings started no preview" veltra_runs

# The preview's window is the one the settings name on Veltra's command line.
mapfile -d '' -t arguments <"/proc/$(veltra_pids)/cmdline"
for i in "${!arguments[@]}"; do
    [ "${arguments[i]}" != --window-id ] || preview=${arguments[i + 1]}
done
[ -n "${preview:-}" ] || fail "the preview runs without --window-id: ${arguments[*]}"
eval "$(xwininfo -id "$preview" | awk -F: '
    /Absolute upper-left X/ { print "X=" $2 } /Absolute upper-left Y/ { print "Y=" $2 }
    /Width/ { print "WIDTH=" $2 } /Height/ { print "HEIGHT=" $2 }' | tr -d ' ')"
part="${WIDTH}x${HEIGHT}+$X+$Y"

some_solid_in_preview() {
    screenshot "$SESSION_DIR/shot.png"
    [ "$(solid_pixels "$SESSION_DIR/shot.png" "$part")" -gt 100 ]
}
wait_until "no solid in the preview $part" some_solid_in_preview

# On several frames, for the solid moves: inside the preview only black and the
# solid's colours, outside it none of them but white, which the settings' own
# widgets are drawn with.
coloured=${SOLID_COLOURS/|#FFFFFF/}
for frame in 1 2 3 4 5; do
    shot="$SESSION_DIR/frame$frame.png"
    screenshot "$shot"
    inside=$(solid_pixels "$shot" "$part")
    [ "$inside" -gt 100 ] || fail "too little solid in the preview $part: $inside pixels"
    others=$(colours_of "$shot" "$part" | grep -v -E "(#000000|$SOLID_COLOURS)( |$)" || true)
    [ -z "$others" ] || fail "colours other than black and the solid's in the preview: $others"
    outside=$(( $(SOLID_COLOURS=$coloured solid_pixels "$shot") -
                $(SOLID_COLOURS=$coloured solid_pixels "$shot" "$part") ))
    [ "$outside" -eq 0 ] || fail "$outside pixels of the solid outside the preview $part"
    sleep 0.3
done
expect_no_window_of_its_own "beside the settings"

kill "$SETTINGS_PID"
wait_until "the preview outlived the settings" veltra_gone
