#!/usr/bin/env bash
# The Wayland harness itself: a headless sway comes up with two outputs side by
# side, grim sees both, and the virtual pointer's arrow goes where it is sent.
# When the test ends, sway and the session's directory are gone.
set -euo pipefail
harness="$(dirname "$0")/sway_session.sh"

session=$(bash -c '
    source "$1"
    start_sway 2
    grab_screen "$SESSION_DIR/desktop.png"
    [ "$(identify -format %wx%h "$SESSION_DIR/desktop.png")" = 2560x720 ] || fail "grim does not see two outputs of 1280x720"
    background=$(convert "$SESSION_DIR/desktop.png" -format "%[pixel:p{1920,360}]" info:)

    start_pointer
    pointer to 1920 360
    grab_screen "$SESSION_DIR/pointer.png"
    [ "$(pixels_unlike "$SESSION_DIR/pointer.png" 16x16+1920+360 "$background")" -gt 20 ] ||
        fail "no arrow where the pointer went"
    [ "$(pixels_unlike "$SESSION_DIR/pointer.png" 1280x720+0+0 "$background")" -eq 0 ] ||
        fail "something other than the desktop on the first output"
    echo "$SESSION_DIR $SERVER_PID"
' harness "$harness")

read -r directory server <<<"$session"
if [ -e "$directory" ] || kill -0 "$server" 2>/dev/null; then
    echo "FAIL: the session's directory $directory or sway ($server) outlived the test" >&2
    exit 1
fi
