#!/usr/bin/env bash
# xsecurelock with Veltra as its saver, set up as the README says: started by
# xss-lock once the X server's idle time and the dimmer's are up, it locks the
# screen and runs Veltra in its window, which shows the solid turning. A key
# does not end the lock (only the password does), and when the locker ends, so
# does Veltra.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/host_session.sh"
source "$(dirname "$0")/login_manager.sh"

locker_runs() { pgrep -x xsecurelock >/dev/null; }
# This test's Veltra: other tests beside it run theirs.
veltra_runs() {
    local pid
    for pid in $(pgrep -f -- "^$VELTRA "); do
        grep -qzx "VELTRA_TEST_SESSION=$SESSION_DIR" "/proc/$pid/environ" 2>/dev/null && return 0
    done
    return 1
}
veltra_gone() { ! veltra_runs; }
solid_shown() {
    screenshot "$SESSION_DIR/shot.png"
    [ "$(solid_pixels "$SESSION_DIR/shot.png")" -gt 100 ]
}

start_xvfb 640x480
start_login_manager
XSECURELOCK_SAVER=$VELTRA xss-lock -n /usr/libexec/xsecurelock/dimmer -l -- xsecurelock \
    2>"$SESSION_DIR/xss-lock.log" &
XSS_LOCK_PID=$!
xset s 3 2  # three idle seconds, then two of dimming before the lock

wait_until "xss-lock started no xsecurelock" locker_runs
wait_until "xsecurelock started no Veltra" veltra_runs
wait_until "no solid on the locked screen" solid_shown
expect_solid_moving "under xsecurelock"
expect_no_window_of_its_own "under xsecurelock"

xdotool key space
sleep 1  # the time a key would take to end a lock that it could end
locker_runs || fail "a key ended the lock: $(cat "$SESSION_DIR/xss-lock.log")"

kill "$XSS_LOCK_PID"
pkill -x xsecurelock
wait_until "Veltra outlived xsecurelock" veltra_gone
