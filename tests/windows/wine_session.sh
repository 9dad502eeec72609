# Sourced by each Windows test: the test's own Xvfb (xvfb_session.sh), and the
# Windows program under Wine in it, with the Wine prefix that the test run
# shares (made by make_wine_prefix.sh). The tests take turns with the prefix,
# and each ends its Wine server: Wine's display settings follow the X server
# that the server's first program met.
#
#   start_xvfb 640x480
#   start_scr /s                 # sets VELTRA_PID, as start_veltra does
#   expect_exit 0 "after a key"
#   "$APPDATA_DIR/VELTRA.INI"    # the settings file, where the program keeps it
#   start_switch_host "/p %u"    # switch_host.exe starts veltra.scr; sets HOST_PID
#   close_switch_host            # it closes its window, and so ends with veltra.scr's code
#
# Without build-windows/veltra.scr (script/setup --tests builds it) the test is skipped.
here=$(dirname "${BASH_SOURCE[0]}")
if [ ! -f "${VELTRA_SCR:-}" ]; then
    echo "SKIP: no Windows program at '${VELTRA_SCR:-}'; script/setup --tests builds it"
    exit 77
fi
source "$here/../xvfb_session.sh"
source "$here/../veltra_process.sh"
source "$here/wine.sh"

export WINEPREFIX=$VELTRA_WINE_PREFIX
APPDATA_DIR="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming"

# The prefix holds no settings file between tests: one test's settings (a Speed
# of a minute, a file made read-only) must not become the next one's.
forget_settings() {
    rm -f "$APPDATA_DIR/VELTRA.INI"
}
forget_settings

end_wine() {
    local code=$?
    set +e
    "$WINESERVER" -k 2>/dev/null
    forget_settings
    # end_session ends the test with the code it finds.
    (exit "$code")
    end_session
}
trap end_wine EXIT

start_scr() {
    VELTRA=$WINE start_veltra "$VELTRA_SCR" "$@"
}

# switch_host.exe, built for the test once, starting veltra.scr with the switch.
start_switch_host() {
    local exe="$SESSION_DIR/switch_host.exe"
    [ -f "$exe" ] || x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -static -o "$exe" \
        "$here/switch_host.cpp" || fail "switch_host did not build"
    VELTRA=$WINE start_veltra "$exe" "$("$WINE" winepath -w "$VELTRA_SCR" 2>/dev/null)" "$1" \
        "$("$WINE" winepath -w "$SESSION_DIR/close-host" 2>/dev/null)"
    HOST_PID=$VELTRA_PID
}

close_switch_host() {
    touch "$SESSION_DIR/close-host"
}
