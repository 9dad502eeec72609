#!/usr/bin/env bash
# How Windows scales veltra.scr's windows on a monitor whose DPI is not the
# system's. The saver draws in device pixels on every monitor: its window
# takes each monitor's DPI. The dialog is laid out once, for the system's DPI,
# and follows no change of it: its window takes the system's DPI alone, so
# that Windows scales it as a picture where the DPI differs.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
probe="$SESSION_DIR/dpi_awareness_probe.exe"
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -static -o "$probe" \
    "$here/dpi_awareness_probe.cpp" || fail "dpi_awareness_probe did not build"

# Wine's C run time ends its lines with CR LF.
awareness_of() { "$WINE" "$probe" "$1" | tr -d '\r'; }

start_scr /c
wait_for_window Veltra >/dev/null
dialog=$(awareness_of VeltraConfForm)
[ "$dialog" = system ] || fail "the dialog's window is DPI aware as '$dialog', not 'system'"
kill "$VELTRA_PID"
wait "$VELTRA_PID" 2>/dev/null || true

start_scr /s
wait_for_window MainForm >/dev/null
saver=$(awareness_of VeltraMainForm)
[ "$saver" = "per monitor" ] || fail "the saver's window is DPI aware as '$saver', not 'per monitor'"
kill "$VELTRA_PID"
wait "$VELTRA_PID" 2>/dev/null || true
