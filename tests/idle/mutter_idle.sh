#!/usr/bin/env bash
# GNOME's path: `veltra --idle 3` under a headless mutter, which offers neither
# Wayland idle protocol, so the watcher takes Mutter's idle monitor on the
# session bus. The saver starts after 3 idle seconds, a key (through Mutter's
# RemoteDesktop interface) ends it and not the watcher, and the next idle
# period starts it again; the watcher ends with mutter. mutter refuses root:
# run as root, the test runs mutter, the watcher and the keys as nobody.
source "$(dirname "$0")/../test_session.sh"
source "$(dirname "$0")/../veltra_process.sh"
source "$(dirname "$0")/idle_session.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

source "$(dirname "$0")/plain_user_session.sh"
KEYS_PROGRAM=$(user_copy "$(dirname "$0")/remote_desktop_keys.py")
start_user_bus
# Its focus log says when a saver's window has the keyboard: a key sent
# before that would go nowhere.
"${AS_USER[@]}" MUTTER_VERBOSE=1 MUTTER_DEBUG=focus mutter --headless --wayland --no-x11 --virtual-monitor 1280x720 >"$SESSION_DIR/mutter.log" 2>&1 &
SERVER_PID=$!
wait_until "mutter offers no idle monitor: $(tail -n 5 "$SESSION_DIR/mutter.log")" \
    user_bus_name_owned org.gnome.Mutter.IdleMonitor
wait_until "mutter has no Wayland socket" test -S "$USER_HOME/runtime/wayland-0"

KEYS_FIFO="$SESSION_DIR/keys"
mkfifo "$KEYS_FIFO"
chmod 666 "$KEYS_FIFO"
"${AS_USER[@]}" /usr/bin/python3 "$KEYS_PROGRAM" <>"$KEYS_FIFO" >"$SESSION_DIR/keys.log" 2>&1 &
KEY_LINES=1
keys_handled() {
    [ "$(grep -c . "$SESSION_DIR/keys.log")" -ge "$KEY_LINES" ]
}
wait_until "the remote desktop session did not start: $(cat "$SESSION_DIR/keys.log")" keys_handled

press_key() {
    echo key 1<>"$KEYS_FIFO"
    KEY_LINES=$((KEY_LINES + 1))
    wait_until "the key was not pressed: $(cat "$SESSION_DIR/keys.log")" keys_handled
}

"${AS_USER[@]}" WAYLAND_DISPLAY=wayland-0 "$VELTRA_COPY" --idle 3 >"$SESSION_DIR/veltra.log" 2>&1 &
VELTRA_PID=$!

windows_focused() {
    grep -c 'Focus --> W' "$SESSION_DIR/mutter.log" || true
}

more_windows_focused_than() {
    [ "$(windows_focused)" -gt "$1" ]
}

for period in first second; do
    focused=$(windows_focused)
    press_key
    wait_until "the $period idle period started no saver: $(cat "$SESSION_DIR/veltra.log")" saver_runs
    [ "$(saver_processes | wc -l)" -eq 1 ] || fail "not one saver: $(saver_processes)"
    wait_until "the $period saver's window did not get the keyboard" more_windows_focused_than "$focused"
    press_key
    wait_until "the $period saver did not end on a key" no_saver
    expect_running "with the saver it started"
done

press_key
wait_until "the last idle period started no saver" saver_runs
kill "$SERVER_PID"
expect_exit 0 "after mutter ended"
