#!/usr/bin/env bash
# With no window system to reach, the program says so in one line on standard
# error and ends with exit code 1, not with an abort.
source "$(dirname "$0")/xvfb_session.sh"

for display in "" ":$((RANDOM + 20000))"; do
    code=0
    env -u WAYLAND_DISPLAY DISPLAY="$display" "$VELTRA" /s >"$SESSION_DIR/out" 2>"$SESSION_DIR/err" || code=$?
    [ "$code" -eq 1 ] || fail "DISPLAY='$display': exit code $code instead of 1"
    [ "$(wc -l <"$SESSION_DIR/err")" -eq 1 ] || fail "DISPLAY='$display': not one line: $(cat "$SESSION_DIR/err")"
    grep -q "no window system can be reached" "$SESSION_DIR/err" || fail "DISPLAY='$display': $(cat "$SESSION_DIR/err")"
    [ ! -s "$SESSION_DIR/out" ] || fail "DISPLAY='$display': wrote to standard output"
done
