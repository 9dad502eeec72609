#!/usr/bin/env bash
# The host's window resized, or gone, while the saver starts, at many moments
# of its start: the saver ends up the window's last size, and when the window
# goes it ends with exit code 0 (or, gone before the saver could look at it,
# with exit code 1 and the one line that says so), leaving no process behind.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/host_session.sh"
start_xvfb 800x600
xsetroot -solid '#336699'

# The saver's window inside the host's, as "WIDTHxHEIGHT".
saver_size() {
    xwininfo -children -id "$HOST" 2>/dev/null | awk '/"MainForm"/ { split($(NF - 1), size, "+"); print size[1] }'
}

# round_trips N: N requests answered by the server, to put what follows at a
# later moment of the saver's start.
round_trips() {
    local i
    for ((i = 0; i < $1; i++)); do xdotool getwindowgeometry "$HOST" >/dev/null 2>&1 || true; done
}

# expect_ended "when" [CODES]: the saver ($SAVER) ended with one of the exit
# codes (0 unless given) as the user may expect, and nothing of it or of the
# host ($HOST_PID, gone) is left.
expect_ended() {
    local code=0 left codes=${2:-0}
    wait_until "the saver did not end $1" eval '! kill -0 "$SAVER" 2>/dev/null'
    wait "$SAVER" || code=$?
    [[ " $codes " == *" $code "* ]] || fail "the saver ended with exit code $code $1: $(cat "$SESSION_DIR/err")"
    case $code in
        0) [ ! -s "$SESSION_DIR/err" ] || fail "the saver ended $1, saying: $(cat "$SESSION_DIR/err")" ;;
        1) [ "$(wc -l <"$SESSION_DIR/err")" -eq 1 ] && grep -qi "$(printf 0x%x "$HOST")" "$SESSION_DIR/err" ||
            fail "the saver ended with exit code 1 $1, saying: $(cat "$SESSION_DIR/err")" ;;
        *) fail "the saver ended with exit code $code $1: $(cat "$SESSION_DIR/err")" ;;
    esac
    wait "$HOST_PID" 2>/dev/null || true
    left=$(stray_processes)
    [ -z "$left" ] || fail "left running $1: $left"
}

# Resized again and again while the saver starts, the last size set before
# its window is there: the saver follows the window to that size.
for round in {1..12}; do
    start_host_window
    "$VELTRA" --window-id "$HOST" 2>"$SESSION_DIR/err" &
    SAVER=$!
    size=300x200
    while [ -z "$(saver_size)" ] && kill -0 "$SAVER" 2>/dev/null; do
        if [ "$size" = 500x400 ]; then size=400x300; else size=500x400; fi
        xdotool windowsize "$HOST" "${size%x*}" "${size#*x}"
    done
    wait_until "round $round: the saver kept $(saver_size), not the host's last size $size" test "$(saver_size)" = "$size"
    kill "$HOST_PID"
    expect_ended "when the resized window went away (round $round)"
done

# Gone at a later moment of the start each round.
for trips in {0..16} 20 25 30 40; do
    start_host_window
    "$VELTRA" --window-id "$HOST" 2>"$SESSION_DIR/err" &
    SAVER=$!
    round_trips "$trips"
    kill "$HOST_PID"
    expect_ended "when the window went away $trips round trips into its start" "0 1"
done
