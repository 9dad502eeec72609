#!/usr/bin/env bash
# The end-to-end harness itself: a private server comes up with the asked
# geometry and answers; when the test ends, the server and the session's
# directories are gone; a process the test left behind fails it.
set -euo pipefail
harness="$(dirname "$0")/xvfb_session.sh"

session=$(bash -c '
    source "$1"
    start_xvfb 320x240
    [[ "$(xdpyinfo)" =~ dimensions:\ +320x240 ]] || fail "the server does not have the asked geometry"
    screenshot "$SESSION_DIR/root.png"
    [ "$(identify -format %wx%h "$SESSION_DIR/root.png")" = 320x240 ] || fail "the screenshot has the wrong size"
    echo "$SESSION_DIR $SERVER_PID"
' harness "$harness")

read -r directory server <<<"$session"
[ ! -e "$directory" ] || { echo "FAIL: $directory outlived the test" >&2; exit 1; }
if kill -0 "$server" 2>/dev/null; then
    echo "FAIL: Xvfb ($server) outlived the test" >&2
    exit 1
fi

# A process the test started that left its process tree, as a bus started by
# libdbus does, fails the test and does not outlive it.
stray="stray-of-test-$$"
code=0
output=$(bash -c '
    source "$1"
    start_xvfb 320x240
    (exec -a "$2" sleep 300 &)
' harness "$harness" "$stray" 2>&1) || code=$?
[ "$code" -ne 0 ] || { echo "FAIL: a stray process did not fail the test" >&2; exit 1; }
[[ "$output" == *"outlived the test"*sleep* ]] || { echo "FAIL: the stray was not named: $output" >&2; exit 1; }
if pgrep -f "$stray" >/dev/null; then
    echo "FAIL: the stray process outlived the test" >&2
    exit 1
fi
