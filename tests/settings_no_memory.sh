#!/usr/bin/env bash
# A settings file too big for the memory the program may use reads as missing,
# with one line on standard error, and is never written over. Under a limit of
# 1.5 GiB of address space, a sparse VELTRA.INI of 3 GiB cannot be read whole:
# the saver runs with the defaults (its file would hold the solid still) and the
# dialog's OK shows the error box and leaves the file as it was.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
start_xvfb 640x480
ini="$XDG_CONFIG_HOME/VELTRA.INI"
printf '[VELTRA]\ndx=0\ndy=0\ndt1=0\ndt2=0\n' >"$ini"
truncate -s 3G "$ini"
before=$(stat -c '%s %Y %i' "$ini")

# start_veltra under the limit: prlimit sets it on itself and becomes the program.
start_limited_veltra() {
    prlimit --as=$((1536 << 20)) "$VELTRA" "$@" >"$SESSION_DIR/veltra.log" 2>&1 &
    VELTRA_PID=$!
}

# The box of the solid's green pixels on the screen: WxH+X+Y.
solid_box() {
    screenshot "$SESSION_DIR/$1.png"
    convert "$SESSION_DIR/$1.png" -fill black +opaque '#00FF00' -format '%@' info:
}
expect_one_line_on_memory() {
    [ "$(wc -l <"$SESSION_DIR/veltra.log")" -eq 1 ] &&
        grep -q 'not enough memory to read VELTRA.INI' "$SESSION_DIR/veltra.log" ||
        fail "standard error is not the one line on memory: $(cat "$SESSION_DIR/veltra.log")"
}

start_limited_veltra /s
wait_for_window MainForm >/dev/null
solid_shown() { [[ "$(solid_box first)" =~ ^1[0-9]{2}x1[0-9]{2}\+ ]]; }
wait_until "no solid on the screen" solid_shown
first=$(solid_box first)
# The unread file would hold the solid still; the defaults move it.
solid_moved() { [ "$(solid_box second)" != "$first" ]; }
wait_until "the solid stands still at $first, as the unread file says" solid_moved
! visible_window "Veltra Screen Saver" >/dev/null || fail "an error box over the saver"
xdotool key x
expect_exit 0 "after a key"
expect_one_line_on_memory

start_limited_veltra /c
dialog=$(wait_for_window Veltra)
# OK stands at 33,321 and is 66x21.
xdotool mousemove --window "$dialog" 66 331 click 1
box=$(wait_for_window "Veltra Screen Saver")
wait_for_shot "the error box shows no text" "$SESSION_DIR/error_box.png" shows_text "$box"
[ "$(stat -c '%s %Y %i' "$ini")" = "$before" ] || fail "the file changed: $(stat -c '%s %Y %i' "$ini")"
[ "$(ls -A "$XDG_CONFIG_HOME")" = VELTRA.INI ] || fail "left beside it: $(ls -A "$XDG_CONFIG_HOME")"
xdotool mousemove --window "$box" 20 20 key Return
box_gone() { ! visible_window "Veltra Screen Saver" >/dev/null; }
wait_until "the error box stayed" box_gone
# The cancel button, at 131,321 and 66x20.
xdotool mousemove --window "$dialog" 164 331 click 1
expect_exit 0 "after cancel"
grep -q 'not enough memory to read VELTRA.INI' "$SESSION_DIR/veltra.log" ||
    fail "nothing on standard error about the memory: $(cat "$SESSION_DIR/veltra.log")"
