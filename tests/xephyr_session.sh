# Sourced by the end-to-end tests after xvfb_session.sh: a desktop of two
# monitors side by side, each 1024 x 768, as a nested Xephyr with two heads in
# the test's Xvfb. Qt learns of monitors through RandR, which by itself knows of
# one, the first head, inside an X screen of 2048 x 768; announced, both heads
# are RandR monitors, as on a desktop whose X server has RandR tell of them.
#
#   start_two_heads        # DISPLAY is then the Xephyr, OUTER_DISPLAY the Xvfb around it;
#                          # arguments go to Xephyr (without RandR, "-extension RANDR",
#                          # the heads are known through Xinerama alone)
#   announce_two_monitors  # both heads as RandR monitors
#   start_two_monitors     # the two together
#   remove_right_monitor   # RandR's monitors shrink to the left head, the X screen stays as it is
#   add_right_monitor      # and grow again

start_two_heads() {
    start_xvfb 2048x768
    OUTER_DISPLAY=$DISPLAY
    Xephyr -displayfd 4 +xinerama "$@" -screen 1024x768+0+0 -screen 1024x768+1024+0 \
        -nolisten tcp -noreset 4>"$SESSION_DIR/xephyr-display" 2>"$SESSION_DIR/xephyr.log" &
    wait_until "Xephyr did not start" test -s "$SESSION_DIR/xephyr-display"
    export DISPLAY=":$(head -n 1 "$SESSION_DIR/xephyr-display")"
}

announce_two_monitors() {
    # Without RandR there is nothing to announce the heads to.
    xrandr >/dev/null 2>&1 || return 0
    xrandr --setmonitor left 1024/271x768/203+0+0 default >/dev/null 2>&1
    add_right_monitor
}

start_two_monitors() {
    start_two_heads "$@"
    announce_two_monitors
}

add_right_monitor() {
    xrandr --setmonitor right 1024/271x768/203+1024+0 none >/dev/null 2>&1
}

remove_right_monitor() {
    xrandr --delmonitor right >/dev/null 2>&1
}
