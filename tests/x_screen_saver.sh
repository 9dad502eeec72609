#!/usr/bin/env bash
# The X server's own idle timeout starts the saver, set up as the README says:
# `xset s SECONDS` and `xss-lock -- veltra /s`. Input ends the saver, and the
# next idle period starts it again.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/login_manager.sh"

# The savers that xss-lock started, none when there is none. Found by their
# process: while the X server's own screen saver is on, its QueryTree leaves
# out the window that lies above the saver window xss-lock gave it, which is
# the saver's.
savers() {
    pgrep -P "$XSS_LOCK_PID" -x veltra || true
}
saver_runs() { [ -n "$(savers)" ]; }
no_saver() { [ -z "$(savers)" ]; }

green_pixels() {
    screenshot "$SESSION_DIR/shot.png"
    convert "$SESSION_DIR/shot.png" -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' \
        -format '%[fx:int(mean*w*h)]' info:
}

USER=${USER:-$(id -un)}
start_xvfb 640x480
start_login_manager
xss-lock -- "$VELTRA" /s 2>"$SESSION_DIR/xss-lock.log" &
XSS_LOCK_PID=$!
xset s 3

no_saver || fail "the saver started before the screen was idle"

for activation in first second; do
    wait_until "no saver started" saver_runs
    sleep 1.2  # past the saver's first second, in which it ignores the pointer
    [ "$(green_pixels)" -gt 100 ] || fail "the $activation saver draws no solid"
    xdotool mousemove_relative 5 5
    wait_until "the saver did not end on input" no_saver
    kill -0 "$XSS_LOCK_PID" 2>/dev/null || fail "xss-lock ended: $(cat "$SESSION_DIR/xss-lock.log")"
done
