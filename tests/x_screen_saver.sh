#!/usr/bin/env bash
# The X server's own idle timeout starts the saver, set up as the README says:
# `xset s SECONDS` and `xss-lock -- veltra /s`. Input ends the saver, and the
# next idle period starts it again.
source "$(dirname "$0")/xvfb_session.sh"

# xss-lock also asks systemd-logind for the session it runs in, and gives up
# without it. A desktop has logind on its system bus; here a mock of it stands
# on a private bus.
start_login_manager() {
    dbus-daemon --session --nofork --print-address=3 3>"$SESSION_DIR/bus" \
        2>"$SESSION_DIR/bus.log" &
    wait_until "the private bus did not start" test -s "$SESSION_DIR/bus"
    export DBUS_SYSTEM_BUS_ADDRESS
    DBUS_SYSTEM_BUS_ADDRESS=$(head -n 1 "$SESSION_DIR/bus")
    /usr/bin/python3 -m dbusmock --template logind >"$SESSION_DIR/logind.log" 2>&1 &
    wait_until "the logind mock did not start" \
        login_manager org.freedesktop.DBus.Mock.AddSession c1 seat0 "$(id -u)" "$USER" true
    login_manager org.freedesktop.DBus.Mock.AddMethod org.freedesktop.login1.Manager \
        GetSessionByPID u o 'ret = "/org/freedesktop/login1/session/c1"'
}

login_manager() {
    gdbus call --system -d org.freedesktop.login1 -o /org/freedesktop/login1 -m "$@" >/dev/null 2>&1
}

# Ids of the saver windows on the screen, none when there is none.
saver_windows() {
    xdotool search --onlyvisible --name '^MainForm$' 2>/dev/null || true
}

no_saver_window() {
    [ -z "$(saver_windows)" ]
}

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

[ -z "$(saver_windows)" ] || fail "the saver started before the screen was idle"

for activation in first second; do
    wait_for_window MainForm >/dev/null
    sleep 1.2  # past the saver's first second, in which it ignores the pointer
    [ "$(green_pixels)" -gt 100 ] || fail "the $activation saver draws no solid"
    xdotool mousemove_relative 5 5
    wait_until "the saver did not end on input" no_saver_window
    kill -0 "$XSS_LOCK_PID" 2>/dev/null || fail "xss-lock ended: $(cat "$SESSION_DIR/xss-lock.log")"
done
