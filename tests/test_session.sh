# Sourced by the session of each end-to-end test's display server
# (xvfb_session.sh, wayland/sway_session.sh): private settings and runtime
# directories, removed when the test ends, whatever way it ends. No session bus
# either, as on a bare display server, where libdbus would start one of its own
# (dbus-launch) that outlives the program unless the program declines; a test
# that needs a bus starts one. When the test ends, no process it started may be
# left: one that is still there fails the test, and is ended.
#
#   SERVER_PID=$!              # the display server, ended after everything else
#   wait_until "what failed" COMMAND ARGS...   # polls the command for up to 30 s
#   fail "message"             # prints the message and ends the test with exit code 1

set -euo pipefail

SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/veltra-e2e.XXXXXX")
export XDG_CONFIG_HOME="$SESSION_DIR/config"
export XDG_RUNTIME_DIR="$SESSION_DIR/runtime"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
# Every process the test starts inherits this mark, the ones that leave the
# test's process tree too.
export VELTRA_TEST_SESSION=$SESSION_DIR
# The display server, which the session ends last and does not count as left behind.
SERVER_PID=

# "PID NAME" of each process that carries this test's mark, apart from the
# test's shell, the subshell that runs this, the server and its children. Builtins only,
# since any child would carry the mark too.
stray_processes() {
    local entry pid variables listed name
    for entry in /proc/[0-9]*; do
        pid=${entry#/proc/}
        [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] && [ "$pid" != "$SERVER_PID" ] || continue
        { mapfile -d '' variables <"$entry/environ"; } 2>/dev/null || continue
        printf -v listed '\n%s' "${variables[@]}"
        [[ "$listed"$'\n' == *$'\n'"VELTRA_TEST_SESSION=$SESSION_DIR"$'\n'* ]] || continue
        { read -r name <"$entry/comm"; } 2>/dev/null || continue
        # The server's own children (a session bus beside it) end with it.
        { read -r _ _ _ parent _ <"$entry/stat"; } 2>/dev/null || continue
        [ -z "$SERVER_PID" ] || [ "$parent" != "$SERVER_PID" ] || continue
        echo "$pid $name"
    done
}

end_session() {
    local code=$? children strays pid tries
    # Whatever the test started in the background goes first, then the server.
    children=$(jobs -p | grep -vx "${SERVER_PID:-none}" || true)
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
    if [ -n "$SERVER_PID" ]; then kill "$SERVER_PID" 2>/dev/null || true; fi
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
