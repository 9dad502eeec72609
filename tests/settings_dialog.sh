#!/usr/bin/env bash
# `veltra /c` opens the settings dialog; clicking OK stores the six settings
# shown and ends the program with exit code 0, replacing the file whole.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
start_xvfb 640x480

start_veltra /c
window=$(wait_for_window Veltra)

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "${WIDTH}x${HEIGHT}" = 230x353 ] || fail "the dialog is ${WIDTH}x${HEIGHT}, not 230x353"
[ ! -e "$XDG_CONFIG_HOME/VELTRA.INI" ] || fail "the dialog wrote before OK"

# The middle of the OK button, which stands at 33,321 and is 66x21.
xdotool mousemove --window "$window" 66 331 click 1

expect_exit 0 "after OK"

# Without a settings file the dialog shows the defaults, and OK stores them all.
ini="$XDG_CONFIG_HOME/VELTRA.INI"
[ -f "$ini" ] || fail "OK wrote no settings file"
for setting in Speed=10 Interval=500 dx=4 dy=4 dt1=3 dt2=1; do
    grep -qx "$setting" "$ini" || fail "the settings file lacks $setting: $(cat "$ini")"
done

# The file is replaced, not written over: another hard link to it keeps the old text.
printf '[VELTRA]\n' >"$ini"
ln "$ini" "$SESSION_DIR/other-link.ini"
start_veltra /c
window=$(wait_for_window Veltra)
xdotool mousemove --window "$window" 66 331 click 1
expect_exit 0 "after OK, with another hard link to the file"
[ "$(cat "$SESSION_DIR/other-link.ini")" = "[VELTRA]" ] ||
    fail "the other hard link changed: $(cat "$SESSION_DIR/other-link.ini")"
grep -qx "Speed=10" "$ini" || fail "OK wrote nothing through the file's own name: $(cat "$ini")"
