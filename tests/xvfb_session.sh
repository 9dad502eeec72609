# Sourced by each end-to-end test: a private X server and private settings and
# runtime directories, all removed when the test ends, whatever way it ends.
# No session bus either, as on a bare X server, where libdbus would start one of
# its own (dbus-launch) that outlives the program unless the program declines;
# a test that needs a bus starts one. When the test ends, no process it started
# may be left: one that is still there fails the test, and is ended.
#
#   source "$(dirname "$0")/xvfb_session.sh"
#   start_xvfb 1024x768        # sets DISPLAY; XDG_CONFIG_HOME and XDG_RUNTIME_DIR point into $SESSION_DIR
#   wait_for_window MainForm   # prints the window id once a window of that name is mapped
#   window_lies_at "$window" 0,0,800,600   # true when the window has that geometry
#   wait_until "what failed" COMMAND ARGS...   # polls the command for up to 30 s
#   screenshot "$SESSION_DIR/shot.png"
#   fail "message"             # prints the message and ends the test with exit code 1

set -euo pipefail

SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/veltra-e2e.XXXXXX")
export XDG_CONFIG_HOME="$SESSION_DIR/config"
export XDG_RUNTIME_DIR="$SESSION_DIR/runtime"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS
# Every process the test starts inherits this mark, the ones that leave the
# test's process tree too.
export VELTRA_TEST_SESSION=$SESSION_DIR
XVFB_PID=

# "PID NAME" of each process that carries this test's mark, apart from the
# test's shell, the subshell that runs this and the server. Builtins only,
# since any child would carry the mark too.
stray_processes() {
    local entry pid variables listed name
    for entry in /proc/[0-9]*; do
        pid=${entry#/proc/}
        [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] && [ "$pid" != "$XVFB_PID" ] || continue
        { mapfile -d '' variables <"$entry/environ"; } 2>/dev/null || continue
        printf -v listed '\n%s' "${variables[@]}"
        [[ "$listed"$'\n' == *$'\n'"VELTRA_TEST_SESSION=$SESSION_DIR"$'\n'* ]] || continue
        { read -r name <"$entry/comm"; } 2>/dev/null || continue
        echo "$pid $name"
    done
}

end_session() {
    local code=$? children strays pid tries
    # Whatever the test started in the background goes first, then the server.
    children=$(jobs -p | grep -vx "${XVFB_PID:-none}" || true)
    if [ -n "$children" ]; then
        kill $children 2>/dev/null || true
        wait $children 2>/dev/null || true
    fi
    # A process that is ending on its own gets a moment.
    for tries in {1..20}; do
        strays=$(stray_processes)
        [ -n "$strays" ] || break
        sleep 0.1
    done
    if [ -n "$strays" ]; then
        echo "FAIL: processes outlived the test:" $strays >&2
        while read -r pid _; do kill -KILL "$pid" 2>/dev/null || true; done <<<"$strays"
        code=1
    fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$SESSION_DIR"
    exit "$code"
}
trap end_session EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the command again and again until it succeeds; fails the test with the
# description after 30 s. Deadlines are generous: the tests run side by side on
# a shared, busy machine.
wait_until() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "$what"
        sleep 0.05
    done
}

start_xvfb() {
    local geometry=${1:-1024x768}
    # -displayfd lets the server pick a free display, so tests can run side by side.
    Xvfb -displayfd 3 -screen 0 "${geometry}x24" -nolisten tcp -noreset 3>"$SESSION_DIR/display" \
        2>"$SESSION_DIR/xvfb.log" &
    XVFB_PID=$!
    wait_until "Xvfb did not start" test -s "$SESSION_DIR/display"
    export DISPLAY=":$(head -n 1 "$SESSION_DIR/display")"
}

visible_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

# window_lies_at WINDOW X,Y,WIDTH,HEIGHT: whether the window lies just there;
# where it lies is left in WINDOW_GEOMETRY.
window_lies_at() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    WINDOW_GEOMETRY="$X,$Y,$WIDTH,$HEIGHT"
    [ "$WINDOW_GEOMETRY" = "$2" ]
}

wait_for_window() {
    wait_until "no window named '$1' appeared" visible_window "$1" >/dev/null
    visible_window "$1"
}

screenshot() {
    import -window root -depth 8 "$1"
}
