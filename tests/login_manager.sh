# Sourced, after xvfb_session.sh, by the tests that run xss-lock, which asks
# systemd-logind for the session it runs in and gives up without it. A desktop
# has logind on its system bus; here a mock of it stands on a private bus.
#
#   start_login_manager      # the private system bus and the mock, with this user's session

start_login_manager() {
    dbus-daemon --session --nofork --print-address=3 3>"$SESSION_DIR/bus" \
        2>"$SESSION_DIR/bus.log" &
    wait_until "the private bus did not start" test -s "$SESSION_DIR/bus"
    export DBUS_SYSTEM_BUS_ADDRESS
    DBUS_SYSTEM_BUS_ADDRESS=$(head -n 1 "$SESSION_DIR/bus")
    /usr/bin/python3 -m dbusmock --template logind >"$SESSION_DIR/logind.log" 2>&1 &
    wait_until "the logind mock did not start" \
        login_manager org.freedesktop.DBus.Mock.AddSession c1 seat0 "$(id -u)" "${USER:-$(id -un)}" true
    login_manager org.freedesktop.DBus.Mock.AddMethod org.freedesktop.login1.Manager \
        GetSessionByPID u o 'ret = "/org/freedesktop/login1/session/c1"'
}

login_manager() {
    gdbus call --system -d org.freedesktop.login1 -o /org/freedesktop/login1 -m "$@" >/dev/null 2>&1
}
