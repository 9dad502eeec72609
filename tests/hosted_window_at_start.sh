#!/usr/bin/env bash
# The host's window resized, or gone, at the worst moment of the saver's start:
# just after the saver has read the window's size, where gdb holds it while the
# window changes. The saver takes the new size all the same, and ends with exit
# code 0 when the window has gone.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/host_session.sh"
start_xvfb 800x600
xsetroot -solid '#336699'

# held_start ACTION: starts the saver in the host's window under gdb, holds it
# just after its first read of the window's geometry (the reply to the first
# GetGeometry of that window: the drawable is the second argument, in esi on
# x86-64), runs ACTION and lets the saver go on. GDB_PID is gdb's, which ends
# when the saver does; its log says how the saver ended.
held_start() {
    gdb -q -batch -iex 'set debuginfod enabled off' -iex 'set breakpoint pending on' \
        -ex "break xcb_get_geometry if (\$rsi & 0xffffffff) == $HOST" -ex run -ex finish -ex delete \
        -ex 'break xcb_get_geometry_reply' -ex continue -ex finish -ex delete \
        -ex "shell $1 && touch '$SESSION_DIR/held'" -ex continue \
        --args "$VELTRA" --window-id "$HOST" >"$SESSION_DIR/gdb.log" 2>&1 &
    GDB_PID=$!
    wait_until "gdb never held the saver just after it read the window's size" test -e "$SESSION_DIR/held"
    rm "$SESSION_DIR/held"
    # The action runs whatever came of the commands before it: it counts only
    # if the saver was there to hold.
    grep -q 'hit Breakpoint 2, .* xcb_get_geometry_reply' "$SESSION_DIR/gdb.log" ||
        fail "gdb did not hold the saver where it reads the window's size: $(tail -15 "$SESSION_DIR/gdb.log")"
}

# The saver's window inside the host's, as "WIDTHxHEIGHT".
saver_size() {
    xwininfo -children -id "$HOST" | awk '/"MainForm"/ { split($(NF - 1), size, "+"); print size[1] }'
}

expect_saver_ended_well() {
    wait_until "the saver did not end $1" eval '! kill -0 "$GDB_PID" 2>/dev/null'
    grep -q 'exited normally' "$SESSION_DIR/gdb.log" || fail "the saver did not end with exit code 0 $1: $(tail -5 "$SESSION_DIR/gdb.log")"
}

start_host_window
held_start "xdotool windowsize $HOST 500 400"
wait_until "the saver kept the size it read, $(saver_size), not the host's new 500x400" test "$(saver_size)" = 500x400
kill "$HOST_PID"
expect_saver_ended_well "when the resized window went away"

start_host_window
held_start "kill $HOST_PID"
expect_saver_ended_well "when the window went away as it started"
