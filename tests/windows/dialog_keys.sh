#!/usr/bin/env bash
# The dialog's keys: Tab runs from cancel to OK and down the bars; on a
# focused bar the arrows step by one, Home and End go to its ends and Page Down
# steps by one too; Escape and Enter on a bar press nothing; Enter on the
# focused OK stores the six settings shown and ends with exit code 0.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
ini="$APPDATA_DIR/VELTRA.INI"
rm -f "$ini"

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
[ ! -e "$ini" ] || fail "a key wrote the settings file"

xdotool key Tab Tab Return            # past cancel to OK, pressed
expect_exit 0 "after Enter on OK"
for setting in dx=9 dy=2 dt1=3 dt2=1 Speed=50 Interval=5; do
    grep -qx "$setting" "$ini" || fail "the settings file lacks $setting: $(cat "$ini")"
done
