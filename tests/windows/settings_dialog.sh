#!/usr/bin/env bash
# veltra.scr /c opens the settings dialog "Veltra"; clicking OK stores the six
# settings shown in %APPDATA%\VELTRA.INI, a new file with the system's CRLF
# line ends, and ends the program with exit code 0. A file that Notepad saved
# with a UTF-8 mark keeps it, and its section is found.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
ini="$APPDATA_DIR/VELTRA.INI"
rm -f "$ini"

start_scr /c
window=$(wait_for_window Veltra)

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "${WIDTH}x${HEIGHT}" = 230x353 ] || fail "the dialog is ${WIDTH}x${HEIGHT}, not 230x353"
[ ! -e "$ini" ] || fail "the dialog wrote before OK"
wait_for_shot "the dialog shows no text" "$SESSION_DIR/dialog.png" shows_text "$window"

# The middle of the OK button, which stands at 33,321 and is 66x21.
xdotool mousemove --window "$window" 66 331 click 1
expect_exit 0 "after OK"

[ -f "$ini" ] || fail "OK wrote no settings file"
for setting in Speed=10 Interval=500 dx=4 dy=4 dt1=3 dt2=1; do
    grep -qx "$setting"$'\r' "$ini" || fail "the settings file lacks $setting CR LF: $(cat -A "$ini")"
done

printf '\xEF\xBB\xBF[VELTRA]\r\nSpeed=30\r\n' >"$ini"
start_scr /c
window=$(wait_for_window Veltra)
xdotool mousemove --window "$window" 66 331 click 1
expect_exit 0 "after OK on a file with a UTF-8 mark"
[ "$(head -c 3 "$ini" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the UTF-8 mark is gone: $(cat -A "$ini")"
[ "$(grep -c 'VELTRA\]' "$ini")" -eq 1 ] || fail "a second [VELTRA] section: $(cat -A "$ini")"
grep -qx $'Speed=30\r' "$ini" || fail "the file's Speed was not read: $(cat -A "$ini")"
