# Sourced by the end-to-end tests after xvfb_session.sh: starts the built
# program in the background and checks how it ends.
#
#   start_veltra /s            # sets VELTRA_PID; output goes to $SESSION_DIR/veltra.log
#   expect_running "after a right click"
#   expect_exit 0 "after a key"  # waits up to 30 s for the exit code

start_veltra() {
    "$VELTRA" "$@" >"$SESSION_DIR/veltra.log" 2>&1 &
    VELTRA_PID=$!
}

expect_running() {
    kill -0 "$VELTRA_PID" 2>/dev/null || fail "veltra ended $1"
}

veltra_ended() {
    ! kill -0 "$VELTRA_PID" 2>/dev/null
}

expect_exit() {
    local expected=$1 what=$2 code=0
    wait_until "veltra still runs $what" veltra_ended
    wait "$VELTRA_PID" || code=$?
    [ "$code" -eq "$expected" ] || fail "veltra ended with $code instead of $expected $what: $(cat "$SESSION_DIR/veltra.log")"
}
