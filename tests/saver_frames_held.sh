#!/usr/bin/env bash
# On an X server that can hold a client's requests back until its clock says
# (SYNC's SERVERTIME, as Xvfb's can), the saver draws every other frame a wait
# ahead and has the server hold it until its time: at Speed 10 its main thread
# sleeps some 50 times a second for 100 frames, where one frame a wake-up
# would be 100. The frames still come: the solid moves, and a key ends it.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
start_xvfb 800x600
start_veltra /s
wait_for_window MainForm >/dev/null
sleep 1

# The sleeps of the main thread, whose task id is the process's.
sleeps() {
    awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$VELTRA_PID/task/$VELTRA_PID/status"
}
before=$(sleeps)
screenshot "$SESSION_DIR/first.png"
sleep 2
screenshot "$SESSION_DIR/later.png"
after=$(sleeps)
per_second=$(( (after - before) / 2 ))
# A busy machine only makes the sleeps fewer: a wait that has passed is not slept.
[ "$per_second" -le 75 ] || fail "the saver slept $per_second times a second for 100 frames"
[ "$(compare -metric AE "$SESSION_DIR/first.png" "$SESSION_DIR/later.png" null: 2>&1)" != 0 ] ||
    fail "the screen did not change in 2 s"

xdotool key x
expect_exit 0 "after a key"
