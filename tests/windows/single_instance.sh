#!/usr/bin/env bash
# While the dialog is open, a start of the saver ends at once with exit code 0
# and shows nothing; so does a second dialog.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480

start_scr /c
dialog=$(wait_for_window Veltra)
for second in /s /c; do
    code=0
    timeout 30 "$WINE" "$VELTRA_SCR" "$second" || code=$?
    [ "$code" -eq 0 ] || fail "a second start with $second ended with $code"
    windows=$(xdotool search --onlyvisible --name '^(MainForm|Veltra)$' | wc -l)
    [ "$windows" -eq 1 ] || fail "a second start with $second showed a window"
done

xdotool mousemove --window "$dialog" 164 331 click 1   # cancel
expect_exit 0 "after cancel"
