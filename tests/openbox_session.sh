# Sourced by the end-to-end tests after xvfb_session.sh: openbox as the window
# manager of the test's X server.
#
#   start_openbox   # returns once openbox carries out what it is asked
#
# Openbox says that it manages the screen (_NET_SUPPORTING_WM_CHECK) a moment
# before it handles requests, and a window mapped in that moment stays unmapped
# for good. So the start waits until openbox has done something it was asked:
# gone to its second desktop, and back to the first.
start_openbox() {
    openbox --sm-disable >"$SESSION_DIR/openbox.log" 2>&1 &
    wait_until "openbox did not start" openbox_on_desktop 1
    wait_until "openbox did not come back to its first desktop" openbox_on_desktop 0
}

# Asks openbox for desktop $1, and succeeds when it is there; asked again on each try.
openbox_on_desktop() {
    xdotool set_desktop "$1" 2>/dev/null || return 1
    sleep 0.05
    [ "$(xdotool get_desktop 2>/dev/null)" = "$1" ]
}
