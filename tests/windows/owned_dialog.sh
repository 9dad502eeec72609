#!/usr/bin/env bash
# veltra.scr /c:HWND, as the settings button of Windows' screen-saver settings
# starts it, opens the dialog owned by that window; cancel ends it with exit
# code 0 and writes nothing.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
host_exe=$(build_switch_host)
rm -f "$APPDATA_DIR/VELTRA.INI"

VELTRA=$WINE start_veltra "$host_exe" "$("$WINE" winepath -w "$VELTRA_SCR" 2>/dev/null)" "/c:%u"
host=$(wait_for_window "Switch host")
dialog=$(wait_for_window Veltra)
wait_until "the host did not find the dialog" grep -q owned "$SESSION_DIR/veltra.log"
# Wine's C run time ends the line with CR LF.
grep -q '^owned' "$SESSION_DIR/veltra.log" || fail "the host's window does not own the dialog"

xdotool mousemove --window "$dialog" 164 331 click 1   # cancel, at 131,321, 66x20
wait_until "the dialog stayed after cancel" sh -c "! xdotool search --onlyvisible --name '^Veltra\$' >/dev/null"
# The host ends with its window and exits with veltra.scr's code.
eval "$(xdotool getwindowgeometry --shell "$host")"
xdotool mousemove $((X + 5)) $((Y + 5))
repeat_until_ended "$VELTRA_PID" "the host's window outlived its keys" "xdotool key x"
expect_exit 0 "after cancel"
[ ! -e "$APPDATA_DIR/VELTRA.INI" ] || fail "cancel wrote the settings file"
