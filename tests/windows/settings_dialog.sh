#!/usr/bin/env bash
# veltra.scr /c opens the settings dialog "Veltra"; clicking OK stores the six
# settings shown in %APPDATA%\VELTRA.INI and ends the program with exit code 0.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
ini="$APPDATA_DIR/VELTRA.INI"
rm -f "$ini"

start_scr /c
window=$(wait_for_window Veltra)

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "${WIDTH}x${HEIGHT}" = 230x353 ] || fail "the dialog is ${WIDTH}x${HEIGHT}, not 230x353"
[ ! -e "$ini" ] || fail "the dialog wrote before OK"
screenshot "$SESSION_DIR/dialog.png"

# The middle of the OK button, which stands at 33,321 and is 66x21.
xdotool mousemove --window "$window" 66 331 click 1
expect_exit 0 "after OK"

[ -f "$ini" ] || fail "OK wrote no settings file"
for setting in Speed=10 Interval=500 dx=4 dy=4 dt1=3 dt2=1; do
    grep -qx "$setting" "$ini" || fail "the settings file lacks $setting: $(cat "$ini")"
done
