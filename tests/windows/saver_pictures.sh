# Sourced by the Windows saver tests after wine_session.sh: the saver's picture
# once it stands still, from the Linux program and from the Windows one, in
# the same X server and with the same settings.
#
#   use_settings 'dx=0' 'dy=0' ...   # VELTRA.INI for both programs
#   linux_picture linux.png           # runs veltra /s, shoots, ends it
#   windows_picture windows.png       # the same for veltra.scr /s under Wine

use_settings() {
    local text='[VELTRA]\r\n' setting
    for setting in "$@"; do text+="$setting\\r\\n"; done
    mkdir -p "$XDG_CONFIG_HOME" "$APPDATA_DIR"
    printf "$text" >"$XDG_CONFIG_HOME/VELTRA.INI"
    printf "$text" >"$APPDATA_DIR/VELTRA.INI"
}

# Shoots the screen into $1 until two shots in a row agree and show more than
# black: the solid as it stands between two frames.
shoot_still_picture() {
    local out=$1 previous="$SESSION_DIR/previous.png" deadline=$((SECONDS + 30))
    screenshot "$previous"
    while :; do
        sleep 0.3
        screenshot "$out"
        if [ "$(convert "$out" -format '%[fx:maxima]' info:)" != 0 ] &&
            [ "$(compare -metric AE "$out" "$previous" null: 2>&1)" = 0 ]; then
            return
        fi
        [ $SECONDS -lt $deadline ] || fail "the saver's picture never stood still"
        mv "$out" "$previous"
    done
}

# The saver ends by being killed: with a long Speed a key would wait for the
# frame's wait to end.
picture_of() {
    local out=$1
    shift
    "$@" /s
    wait_for_window MainForm >/dev/null
    shoot_still_picture "$out"
    kill "$VELTRA_PID"
    wait "$VELTRA_PID" 2>/dev/null || true
    wait_until "the saver's window stayed" sh -c "! xdotool search --onlyvisible --name '^MainForm\$' >/dev/null"
}

linux_picture() { picture_of "$1" start_veltra; }
windows_picture() { picture_of "$1" start_scr; }
