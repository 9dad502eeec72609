#!/usr/bin/env bash
# veltra.scr /c:HWND, as the settings button of Windows' screen-saver settings
# starts it, opens the dialog owned by that window, which stays disabled while
# the dialog is open, as under a modal dialog; cancel ends it with exit code 0,
# enables the window again and writes nothing.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
rm -f "$APPDATA_DIR/VELTRA.INI"

start_switch_host "/c:%u"
wait_for_window "Switch host" >/dev/null
dialog=$(wait_for_window Veltra)
wait_until "the host did not find the dialog" grep -q owned "$SESSION_DIR/veltra.log"
# Wine's C run time ends the line with CR LF.
grep -q '^owned' "$SESSION_DIR/veltra.log" || fail "the host's window does not own the dialog"
grep -q '^owned, the host disabled' "$SESSION_DIR/veltra.log" || fail "the host stays enabled under the dialog"

xdotool mousemove --window "$dialog" 164 331 click 1   # cancel, at 131,321, 66x20
wait_until "the dialog stayed after cancel" sh -c "! xdotool search --onlyvisible --name '^Veltra\$' >/dev/null"
wait_until "the host did not see the dialog close" grep -q '^closed' "$SESSION_DIR/veltra.log"
grep -q '^closed, the host enabled' "$SESSION_DIR/veltra.log" || fail "the host stays disabled after the dialog"
# The host exits with veltra.scr's code once its window goes.
close_switch_host
expect_exit 0 "after cancel"
[ ! -e "$APPDATA_DIR/VELTRA.INI" ] || fail "cancel wrote the settings file"
