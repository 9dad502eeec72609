# Sourced by the watcher's tests under compositors that refuse root (mutter,
# KWin), after test_session.sh: a home and runtime directory of a plain user,
# the user's session bus, and a copy of the program there (the build tree may
# lie where the plain user cannot reach, as under /root). Run as root, as in
# CI, the user is nobody.
#
#   "${AS_USER[@]}" COMMAND ARGS   # runs a command as that user, in that home, on that bus
#   start_user_bus                 # the user's session bus; sets DBUS_SESSION_BUS_ADDRESS
#   user_bus_name_owned NAME       # whether some program owns NAME on it
#   $VELTRA_COPY                   # the program, where the user may run it
#   user_copy FILE                 # a copy of FILE in the home, the user's; prints its path

USER_HOME="$SESSION_DIR/home"
mkdir -p -m 700 "$USER_HOME/runtime"
AS_USER=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$SESSION_DIR"
    chown -R nobody:nogroup "$USER_HOME"
    AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

user_copy() {
    local copy
    copy="$USER_HOME/$(basename "$1")"
    # A plain copy: no file capability comes along.
    cp "$1" "$copy"
    [ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$copy"
    echo "$copy"
}
VELTRA_COPY=$(user_copy "$VELTRA")
export DBUS_SESSION_BUS_ADDRESS="unix:path=$USER_HOME/runtime/bus"
# A prefix, not a function, so that a background job is the command itself,
# which the session's clean-up then ends.
AS_USER+=(env -i HOME="$USER_HOME" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$USER_HOME/runtime"
          DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" NO_AT_BRIDGE=1
          VELTRA_TEST_SESSION="$VELTRA_TEST_SESSION")

start_user_bus() {
    "${AS_USER[@]}" dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" 2>"$SESSION_DIR/bus.log" &
    wait_until "the user's session bus did not start" test -S "$USER_HOME/runtime/bus"
}

user_bus_name_owned() {
    "${AS_USER[@]}" gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}
