#!/usr/bin/env bash
# What the watcher refuses, and what it does without: a SECONDS that is no
# number of seconds gets one line and exit 1; a second watcher on the same
# display says so and ends with 0; while the settings dialog holds the saver's
# lock, an idle period starts no saver, and the dialog still opens beside the
# watcher; with no session bus on X11 the watcher says so once and works;
# SIGTERM ends the watcher and the saver it started.
source "$(dirname "$0")/../xvfb_session.sh"
source "$(dirname "$0")/../veltra_process.sh"
source "$(dirname "$0")/idle_session.sh"
source "$(dirname "$0")/x11_watcher.sh"

start_xvfb 640x480

for seconds in 0 -3 ten 4294968 "3 4"; do
    code=0
    # shellcheck disable=SC2086 # "3 4" is two arguments
    "$VELTRA" --idle $seconds >"$SESSION_DIR/out" 2>"$SESSION_DIR/err" || code=$?
    [ "$code" -eq 1 ] || fail "--idle $seconds ended with $code"
    [ "$(wc -l <"$SESSION_DIR/err")" -eq 1 ] && [ ! -s "$SESSION_DIR/out" ] ||
        fail "--idle $seconds did not say one line: $(cat "$SESSION_DIR/err")"
done

start_veltra --idle 3
wait_until "the watcher did not say once that there is no bus" grep -q 'no session bus' "$SESSION_DIR/veltra.log"

code=0
"$VELTRA" --idle 5 2>"$SESSION_DIR/err" || code=$?
[ "$code" -eq 0 ] && grep -q 'already runs' "$SESSION_DIR/err" || fail "a second watcher ended with $code: $(cat "$SESSION_DIR/err")"

"$VELTRA" /c >"$SESSION_DIR/dialog.log" 2>&1 &
DIALOG_PID=$!
wait_for_window Veltra >/dev/null
xdotool key shift
wait_until "the X server's idle time did not pass 7 s" idle_for_ms 7000
saver_window && fail "a saver started while the settings dialog was open"
expect_running "while the settings dialog was open"
kill "$DIALOG_PID"
wait "$DIALOG_PID" || true

# The dialog closed: the next idle period starts a saver, without a bus too.
xdotool key shift
wait_until "no saver once the dialog had closed" saver_window
[ "$(grep -c 'no session bus' "$SESSION_DIR/veltra.log")" -eq 1 ] || fail "said more than once: $(cat "$SESSION_DIR/veltra.log")"
xdotool key x
wait_until "the saver did not end on a key" no_saver_window
expect_running "after the saver ended"

xdotool key shift
wait_until "no saver in the next idle period" saver_window
saver=$(saver_processes)
kill "$VELTRA_PID"
wait "$VELTRA_PID" || true
wait_until "the saver outlived its watcher's SIGTERM" sh -c "! kill -0 $saver 2>/dev/null"
