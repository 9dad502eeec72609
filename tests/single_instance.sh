#!/usr/bin/env bash
# While one instance runs, in either mode, a second start ends at once with
# exit code 0 and shows nothing.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
start_xvfb 640x480

count_windows() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

second_start_is_refused() {
    local code=0
    timeout 10 "$VELTRA" "$@" || code=$?
    [ "$code" -eq 0 ] || fail "a second start with '$*' ended with $code"
}

start_veltra /s
wait_for_window MainForm >/dev/null
second_start_is_refused /s
second_start_is_refused /c
[ "$(count_windows MainForm)" -eq 1 ] || fail "a second saver window appeared"
[ "$(count_windows Veltra)" -eq 0 ] || fail "a settings window appeared beside the saver"
xdotool key space
expect_exit 0 "after a key"

start_veltra /c
wait_for_window Veltra >/dev/null
second_start_is_refused /s
# Refused before it looks for a window system, so even one without a display.
DISPLAY= second_start_is_refused /s
[ "$(count_windows MainForm)" -eq 0 ] || fail "a saver window appeared beside the settings"

# A start with a runtime directory and one without, or with another temporary
# directory, meet at the one lock of the user: an abstract socket.
kill "$VELTRA_PID"
wait "$VELTRA_PID" || true
start_veltra /s
wait_for_window MainForm >/dev/null
grep -q "@veltra-$(id -u)-$VELTRA_TEST_SESSION\$" /proc/net/unix || fail "no lock socket of the user"
(unset XDG_RUNTIME_DIR; second_start_is_refused /s)
mkdir -m 700 "$SESSION_DIR/tmp"
XDG_RUNTIME_DIR="$SESSION_DIR/missing" TMPDIR="$SESSION_DIR/tmp" second_start_is_refused /c
[ "$(count_windows MainForm)" -eq 1 ] || fail "a second saver window appeared without a runtime directory"
[ "$(count_windows Veltra)" -eq 0 ] || fail "a settings window appeared without a runtime directory"
locks=$(find "$SESSION_DIR/tmp" "$XDG_RUNTIME_DIR" -name 'veltra*.lock')
[ -z "$locks" ] || fail "a lock file beside the socket: $locks"
xdotool key space
expect_exit 0 "after a key"
