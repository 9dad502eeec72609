#!/usr/bin/env bash
# When %APPDATA%\VELTRA.INI is read-only, or UTF-16 text that cannot be
# read, OK shows one error box captioned
# "Veltra Screen Saver", leaves the file as it was and the dialog open; the
# cancel button then ends the program with exit code 0.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
ini="$APPDATA_DIR/VELTRA.INI"
mkdir -p "$APPDATA_DIR"

# file_case NAME: the file that OK may not write, as NAME says.
file_case() {
    rm -f "$ini"
    case $1 in
    read-only) printf '[VELTRA]\r\ndx=7\r\n' >"$ini"; chmod a-w "$ini" ;;
    # What Notepad saves as "Unicode": OK once added ASCII lines to it.
    utf-16) printf '\xFF\xFE[\0V\0E\0L\0T\0R\0A\0]\0\r\0\n\0d\0x\0=\0\x37\0\r\0\n\0' >"$ini" ;;
    esac
}

for name in read-only utf-16; do
file_case "$name"
before=$(md5sum <"$ini")

start_scr /c
dialog=$(wait_for_window Veltra)
xdotool mousemove --window "$dialog" 66 331 click 1   # OK, at 33,321, 66x21
box=$(wait_for_window "Veltra Screen Saver")
wait_for_shot "$name: the error box shows no text" "$SESSION_DIR/error-box-$name.png" shows_text "$box"

boxes=$(xdotool search --onlyvisible --name '^Veltra Screen Saver$' | wc -l)
[ "$boxes" -eq 1 ] || fail "$name: $boxes error boxes instead of one"
[ "$(md5sum <"$ini")" = "$before" ] || fail "the $name file changed: $(cat -A "$ini")"

# Keys go to the window under the pointer: Enter presses the box's one button.
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key Return
wait_until "the error box stayed" sh -c "! xdotool search --onlyvisible --name '^Veltra Screen Saver\$' >/dev/null"
expect_running "after the error box"
visible_window Veltra >/dev/null || fail "the dialog closed after a failed write"

xdotool mousemove --window "$dialog" 164 331 click 1   # cancel, at 131,321, 66x20
expect_exit 0 "after cancel"
[ "$(md5sum <"$ini")" = "$before" ] || fail "cancel changed the $name file"
chmod u+w "$ini"
done
