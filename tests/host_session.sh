# Sourced, after xvfb_session.sh, by the tests that run Veltra inside a screen-saver
# host: what it looks like from outside when the program draws in a window it was given.
#
#   solid_pixels SHOT [WxH+X+Y]      # pixels of the solid's five colours, in the shot or a part of it
#   colours_of SHOT [WxH+X+Y]        # its colours, one line each: "COUNT: (R,G,B) #RRGGBB name"
#   expect_solid_moving "what"       # two shots a moment apart: the solid on both, not in the same place
#   expect_no_window_of_its_own "what"
#   start_host_window                # a plain window of another program for the saver to draw in:
#                                    # sets HOST, its id, and HOST_PID, the program's
#   expect_no_host_window "where" [VARIABLE=VALUE...]
#                                    # where there is no X11, each way of asking for a host's window
#                                    # (--root, --window-id, XSCREENSAVER_WINDOW) ends with exit code 1
#                                    # and the one line that it needs an X11 display

# The edges' colours: green, cyan, yellow, white and magenta.
SOLID_COLOURS='#00FF00|#00FFFF|#FFFF00|#FFFFFF|#FF00FF'

solid_pixels() {
    local shot=$1 part=${2:-}
    colours_of "$shot" "$part" |
        awk -v colours="($SOLID_COLOURS)( |$)" '$0 ~ colours { sum += $1 } END { print sum + 0 }'
}

# One line for each colour in the shot or a part of it: "COUNT: (R,G,B) #RRGGBB name".
colours_of() {
    local shot=$1 part=${2:-}
    convert "$shot" ${part:+-crop "$part" +repage} -format %c histogram:info:-
}

expect_solid_moving() {
    local before="$SESSION_DIR/before.png" after="$SESSION_DIR/after.png" changed
    screenshot "$before"
    sleep 0.3
    screenshot "$after"
    [ "$(solid_pixels "$before")" -gt 100 ] || fail "no solid on the screen $1"
    [ "$(solid_pixels "$after")" -gt 100 ] || fail "no solid on the screen a moment later, $1"
    changed=$(compare -metric AE "$before" "$after" null: 2>&1 || true)
    [ "${changed%% *}" != 0 ] || fail "the solid stands still $1"
}

# The saver's own window is a top-level one named MainForm; inside a host it
# draws in a child of the host's window instead.
expect_no_window_of_its_own() {
    ! xwininfo -root -children | grep -q '"MainForm"' || fail "veltra opened a window of its own $1"
}

start_host_window() {
    xmessage -geometry 300x200+50+60 host 2>/dev/null &
    HOST_PID=$!
    HOST=$(wait_for_window xmessage)
}

expect_no_host_window() {
    local where=$1 variable arguments asked code
    shift
    while IFS='|' read -r variable arguments; do
        code=0
        env "$@" $variable "$VELTRA" $arguments >"$SESSION_DIR/out" 2>"$SESSION_DIR/err" || code=$?
        asked="${variable:+$variable }$arguments"
        [ "$code" -eq 1 ] || fail "$asked $where: exit code $code instead of 1"
        [ "$(wc -l <"$SESSION_DIR/err")" -eq 1 ] && grep -q "needs an X11 display" "$SESSION_DIR/err" ||
            fail "$asked $where said: $(cat "$SESSION_DIR/err")"
    done <<'EOF_ASKED'
|--root
|--window-id 0x400001
XSCREENSAVER_WINDOW=0x400001|/s
EOF_ASKED
}
