# Sourced by the end-to-end tests after xvfb_session.sh: starts the built
# program in the background and checks how it ends.
#
#   start_veltra /s            # sets VELTRA_PID; output goes to $SESSION_DIR/veltra.log
#   expect_running "after a right click"
#   expect_exit 0 "after a key"  # waits up to 10 s for the exit code

start_veltra() {
    "$VELTRA" "$@" >"$SESSION_DIR/veltra.log" 2>&1 &
    VELTRA_PID=$!
}

expect_running() {
    kill -0 "$VELTRA_PID" 2>/dev/null || fail "veltra ended $1"
}

expect_exit() {
    local expected=$1 what=$2 tries=0 code=0
    while kill -0 "$VELTRA_PID" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le 200 ] || fail "veltra still runs $what"
        sleep 0.05
    done
    wait "$VELTRA_PID" || code=$?
    [ "$code" -eq "$expected" ] || fail "veltra ended with $code instead of $expected $what: $(cat "$SESSION_DIR/veltra.log")"
}
