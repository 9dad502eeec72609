# Sourced by the watcher's tests after a display server's session
# (xvfb_session.sh or wayland/sway_session.sh): the session bus of the test's
# own, and the player that holds an inhibitor on it.
#
#   start_session_bus            # sets DBUS_SESSION_BUS_ADDRESS
#   bus_name_owned NAME          # whether some program owns NAME on it
#   start_inhibitor [PATH]       # a player holding an org.freedesktop.ScreenSaver inhibitor
#   inhibitor_says uninhibit     # a command to it (handled when this returns)
#   end_inhibitor                # it leaves the bus, its inhibitor still held
#   saver_processes              # the pids of the savers of the watcher $VELTRA_PID, one a line
#   saver_runs / no_saver        # whether it has one

start_session_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$SESSION_DIR/bus" 2>"$SESSION_DIR/bus.log" &
    wait_until "the session bus did not start" test -s "$SESSION_DIR/bus"
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$SESSION_DIR/bus")
}

bus_name_owned() {
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}

start_inhibitor() {
    INHIBITOR_FIFO="$SESSION_DIR/inhibitor"
    rm -f "$INHIBITOR_FIFO"
    mkfifo "$INHIBITOR_FIFO"
    : >"$SESSION_DIR/inhibitor.log"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen_saver_inhibitor.py" "$@" \
        <"$INHIBITOR_FIFO" >"$SESSION_DIR/inhibitor.log" 2>&1 &
    INHIBITOR_PID=$!
    exec {INHIBITOR_INPUT}>"$INHIBITOR_FIFO"
    INHIBITOR_LINES=1
    wait_until "the inhibitor got no cookie: $(cat "$SESSION_DIR/inhibitor.log")" inhibitor_answered
}

inhibitor_answered() {
    [ "$(wc -l <"$SESSION_DIR/inhibitor.log")" -ge "$INHIBITOR_LINES" ]
}

inhibitor_says() {
    echo "$1" >&"$INHIBITOR_INPUT"
    INHIBITOR_LINES=$((INHIBITOR_LINES + 1))
    wait_until "the inhibitor did not handle '$1': $(cat "$SESSION_DIR/inhibitor.log")" inhibitor_answered
}

end_inhibitor() {
    exec {INHIBITOR_INPUT}>&-
    wait "$INHIBITOR_PID" || fail "the inhibitor failed: $(cat "$SESSION_DIR/inhibitor.log")"
}

saver_processes() {
    pgrep -P "$VELTRA_PID" || true
}

saver_runs() {
    [ -n "$(saver_processes)" ]
}

no_saver() {
    ! saver_runs
}
