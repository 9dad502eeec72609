#!/usr/bin/env bash
# The settings file's own protection holds. With VELTRA.INI read-only, OK in
# the dialog shows the error box, the dialog stays open and the file keeps its
# bytes. A file that may be written, in a directory where no new file may be
# made, is saved all the same.
set -euo pipefail

# Root may write any file: run as root, the test runs itself again as a plain
# user, from a copy of the program and the scripts that this user can reach.
if [ "$(id -u)" -eq 0 ]; then
    copy=$(mktemp -d "${TMPDIR:-/tmp}/veltra-plain-user.XXXXXX")
    trap 'rm -rf "$copy"' EXIT
    here=$(dirname "$0")
    cp "$VELTRA" "$copy/veltra"
    cp "$here/settings_read_only.sh" "$here/test_session.sh" "$here/xvfb_session.sh" "$here/veltra_process.sh" "$copy/"
    chmod -R a+rX "$copy"
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env VELTRA="$copy/veltra" HOME="$copy" TMPDIR=/tmp bash "$copy/settings_read_only.sh"
    exit
fi

source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
start_xvfb 640x480
ini="$XDG_CONFIG_HOME/VELTRA.INI"
error_box="Veltra Screen Saver"

# Opens the dialog, setting `dialog` to its window, and presses OK in the
# middle of the button, which stands at 33,321 and is 66x21.
open_dialog_and_press_ok() {
    start_veltra /c
    dialog=$(wait_for_window Veltra)
    xdotool mousemove --window "$dialog" 66 331 click 1
}

# A read-only file: the error box, and the file as it was.
printf '; mine\r\n[VELTRA]\r\nSpeed=25\r\n' >"$ini"
chmod 0444 "$ini"
cp -p "$ini" "$SESSION_DIR/before.ini"

open_dialog_and_press_ok
box=$(wait_for_window "$error_box")
wait_for_shot "the error box shows no text" "$SESSION_DIR/error_box.png" shows_text "$box"
[ "$(xdotool getwindowname "$box")" = "$error_box" ] || fail "no error box"
cmp -s "$ini" "$SESSION_DIR/before.ini" || fail "the read-only file changed: $(cat -A "$ini")"
[ "$(stat -c %a "$ini")" = 444 ] || fail "the file's mode is $(stat -c %a "$ini")"
[ "$(ls -A "$XDG_CONFIG_HOME")" = VELTRA.INI ] || fail "left beside it: $(ls -A "$XDG_CONFIG_HOME")"

# Dismissing the box (keys go to the window under the pointer) leaves the
# dialog open; its cancel button, at 131,321 and 66x20, then ends it.
xdotool mousemove --window "$box" 20 20 key Return
box_gone() { ! visible_window "$error_box" >/dev/null; }
wait_until "the error box stayed" box_gone
expect_running "after the error box"
[ "$(visible_window Veltra)" = "$dialog" ] || fail "the dialog closed after the error box"
xdotool mousemove --window "$dialog" 164 331 click 1
expect_exit 0 "after cancel"
cmp -s "$ini" "$SESSION_DIR/before.ini" || fail "the read-only file changed after cancel"

# A writable file in a directory where nothing new may be made: saved in place.
chmod 0644 "$ini"
chmod 0555 "$XDG_CONFIG_HOME"
open_dialog_and_press_ok
expect_exit 0 "after OK in a read-only directory"
chmod 0755 "$XDG_CONFIG_HOME"
for setting in Speed=25 Interval=500 dx=4 dy=4 dt1=3 dt2=1; do
    grep -q "^$setting"$'\r'"\$" "$ini" || fail "the settings file lacks $setting: $(cat -A "$ini")"
done
[ "$(head -n 1 "$ini")" = $'; mine\r' ] || fail "the file lost its first line: $(cat -A "$ini")"
[ "$(ls -A "$XDG_CONFIG_HOME")" = VELTRA.INI ] || fail "left beside it: $(ls -A "$XDG_CONFIG_HOME")"
