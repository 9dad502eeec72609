#!/usr/bin/env bash
# The dialog's keys: Tab runs from cancel to OK and down the bars; on a
# focused bar the arrows step by one, Home and End go to its ends and Page Down
# steps by one too; Escape and Enter on a bar press nothing; Enter on the
# focused OK stores the six settings shown, keeping every other line of the
# file, and ends with exit code 0.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
ini="$APPDATA_DIR/VELTRA.INI"
mkdir -p "$APPDATA_DIR"
printf '; kept\r\n[Other]\r\ndx=77\r\n[VELTRA]\r\nSpeed=7\r\n' >"$ini"
before=$(md5sum <"$ini")

start_scr /c
dialog=$(wait_for_window Veltra)
# Keys go to the window under the pointer: a blank spot of the dialog.
xdotool mousemove --window "$dialog" 115 300
xdotool key Escape
xdotool key Tab Tab End Left          # Bardx: 10, then 9
xdotool key Tab Return Home Right Next  # Bardy: 0, 1, 2
xdotool key Tab Tab Tab End           # BarSpeed: 50
xdotool key Tab Home                  # BarColor: 5
sleep 0.3
expect_running "after Escape and Enter on a bar"
[ "$(md5sum <"$ini")" = "$before" ] || fail "a key wrote the settings file"

xdotool key Tab Tab Return            # past cancel to OK, pressed
expect_exit 0 "after Enter on OK"
expected=$(printf '; kept\r\n[Other]\r\ndx=77\r\n[VELTRA]\r\nSpeed=50\r\nInterval=5\r\ndx=9\r\ndy=2\r\ndt1=3\r\ndt2=1\r\n')
[ "$(cat "$ini")" = "$expected" ] || fail "the settings file reads: $(cat -A "$ini")"
