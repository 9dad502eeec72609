# Sourced, after xvfb_session.sh, by the tests that run XScreenSaver: a private
# home with a ~/.xscreensaver whose only program is Veltra, and a plain user to
# run it, since XScreenSaver refuses to run as root (CI runs as root: there the
# test runs the host as nobody).
#
#   start_xscreensaver        # the user's session bus and the daemon, in the background
#   "${AS_USER[@]}" COMMAND   # runs a command as that user, in that home, on the test's display
#   veltra_pids               # the ids of the Veltra processes the host started, none when none
#   veltra_runs, veltra_gone  # succeed when there is one, when there is none

USER_HOME="$SESSION_DIR/home"
mkdir -p "$USER_HOME/runtime"
chmod 700 "$USER_HOME/runtime"
# A copy of the program in the home: the build tree may lie where the plain user
# cannot reach, as under /root.
HOSTED_VELTRA="$USER_HOME/veltra"
cp "$VELTRA" "$HOSTED_VELTRA"
cat >"$USER_HOME/.xscreensaver" <<EOF_XSCREENSAVER
mode:		one
selected:	0
timeout:	1:00:00
lock:		False
fade:		False
unfade:		False
splash:		False
programs:	"Veltra" $HOSTED_VELTRA --root \n
EOF_XSCREENSAVER

AS_USER=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$SESSION_DIR"
    chown -R nobody:nogroup "$USER_HOME"
    AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# The user's session bus, as a desktop session has one: without it, the first
# program that looks for one starts one of its own, which outlives the test.
USER_BUS="unix:path=$USER_HOME/runtime/bus"
# A prefix, not a function, so that a background job is the command itself,
# which the session's clean-up then ends. The session's mark goes along, so that
# the clean-up sees whatever the host leaves behind.
AS_USER+=(env -i HOME="$USER_HOME" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$USER_HOME/runtime"
          DBUS_SESSION_BUS_ADDRESS="$USER_BUS" NO_AT_BRIDGE=1 VELTRA_TEST_SESSION="$VELTRA_TEST_SESSION")

start_xscreensaver() {
    AS_USER+=(DISPLAY="$DISPLAY")
    "${AS_USER[@]}" dbus-daemon --session --nofork --address="$USER_BUS" &
    wait_until "the user's session bus did not start" test -S "$USER_HOME/runtime/bus"
    "${AS_USER[@]}" xscreensaver --no-splash >"$SESSION_DIR/xscreensaver.log" 2>&1 &
    wait_until "xscreensaver did not start" xscreensaver_answers
}

xscreensaver_answers() {
    "${AS_USER[@]}" xscreensaver-command -time >/dev/null 2>&1
}

veltra_pids() {
    pgrep -f -- "^$HOSTED_VELTRA " || true
}

veltra_runs() {
    [ -n "$(veltra_pids)" ]
}

veltra_gone() {
    [ -z "$(veltra_pids)" ]
}
