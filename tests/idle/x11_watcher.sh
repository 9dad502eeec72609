# Sourced by the watcher's X11 tests after xvfb_session.sh: what they look at.
#
#   saver_window / no_saver_window   # whether a saver window is on the screen
#   idle_for_ms 7000                 # whether the X server has had no input for that long

saver_window() {
    xdotool search --onlyvisible --name '^MainForm$' 2>/dev/null | head -n 1 | grep -q .
}

no_saver_window() {
    ! saver_window
}

idle_for_ms() {
    [ "$("$X_IDLE_TIME")" -ge "$1" ]
}
