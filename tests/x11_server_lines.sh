#!/usr/bin/env bash
# x11_server_lines.sh DEPTH: on an X server of that depth, the lines the saver
# sends whole, as segments, are drawn by the server on the canvas's pixels,
# every line within 48 pixels either way (x11_lines_check); and Xvfb, whose
# thin lines are Bresenham's, is sent whole every line that never passes
# halfway between two pixels.
source "$(dirname "$0")/xvfb_session.sh"
start_xvfb 320x240 "$1"

"$X11_LINES_CHECK" >"$SESSION_DIR/check.out" 2>&1 ||
    fail "at depth $1: $(cat "$SESSION_DIR/check.out")"
# "whole T of N lines: W of the F that never pass halfway ...": W must be F.
read -r tie_free_whole tie_free <<<"$(sed -n 's/^whole [0-9]* of [0-9]* lines: \([0-9]*\) of the \([0-9]*\) .*/\1 \2/p' "$SESSION_DIR/check.out")"
[ -n "$tie_free" ] && [ "$tie_free_whole" -eq "$tie_free" ] ||
    fail "at depth $1, not every line without ties goes whole: $(cat "$SESSION_DIR/check.out")"
echo "depth $1: $(cat "$SESSION_DIR/check.out")"
