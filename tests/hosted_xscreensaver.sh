#!/usr/bin/env bash
# The XScreenSaver 6 daemon with Veltra as its only program: activated, it shows
# the solid, and still shows it turning a minute later, when a program that
# covered the screen with a window of its own would long be hidden under the
# host's; deactivated, it leaves no Veltra behind.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/host_session.sh"
source "$(dirname "$0")/xscreensaver_user.sh"
start_xvfb 640x480
start_xscreensaver

some_solid() {
    screenshot "$SESSION_DIR/shot.png"
    [ "$(solid_pixels "$SESSION_DIR/shot.png")" -gt 100 ]
}

"${AS_USER[@]}" xscreensaver-command -activate >/dev/null
wait_until "xscreensaver started no Veltra" veltra_runs
started=$(veltra_pids)
wait_until "no solid on the screen after activation" some_solid
expect_no_window_of_its_own "under xscreensaver"

sleep 60
expect_solid_moving "a minute after activation"
[ "$(veltra_pids)" = "$started" ] || fail "xscreensaver restarted Veltra ($started, now $(veltra_pids))"

# Asked again every few seconds while Veltra runs: once, on a loaded machine,
# a single request left Veltra running through the whole wait.
deactivated() {
    veltra_gone && return 0
    if [ $((SECONDS - asked)) -ge 5 ]; then
        "${AS_USER[@]}" xscreensaver-command -deactivate >/dev/null
        asked=$SECONDS
    fi
    return 1
}
asked=-5
wait_until "a Veltra process is left after deactivation" deactivated
