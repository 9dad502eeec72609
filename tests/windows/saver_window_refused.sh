#!/usr/bin/env bash
# When the saver's window cannot be made, veltra.scr /s shows the error box
# "Veltra Screen Saver" and, once it is dismissed, ends with exit code 1, as
# the Linux program does.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
library="$SESSION_DIR/saver_window_refused.dll"
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -shared -static -o "$library" \
    "$here/saver_window_refused.cpp" || fail "saver_window_refused did not build"

VELTRA=$WINE start_veltra rundll32 "$("$WINE" winepath -w "$library" 2>/dev/null),Run" \
    "$("$WINE" winepath -w "$VELTRA_SCR" 2>/dev/null)" /s
box=$(wait_for_window "Veltra Screen Saver")
wait_for_shot "the error box shows no text" "$SESSION_DIR/error-box.png" shows_text "$box"
! visible_window MainForm >/dev/null || fail "a saver window showed after all"

# Keys go to the window under the pointer: Enter presses the box's one button.
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key Return
expect_exit 1 "after the error box"
