#!/usr/bin/env bash
# `veltra --idle 3` under KWin (two virtual outputs), which offers
# ext_idle_notifier_v1: a client's idle inhibitor holds the saver back, and
# once it has ended the saver starts after 3 idle seconds; a saver that
# crashes is not started again while the session stays idle; the watcher ends
# with KWin. KWin refuses root, and a container may refuse the file capability
# of its binary: the test runs a copy, as nobody when run as root.
source "$(dirname "$0")/../test_session.sh"
source "$(dirname "$0")/../veltra_process.sh"
source "$(dirname "$0")/idle_session.sh"
source "$(dirname "$0")/plain_user_session.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

KWIN=$(user_copy /usr/bin/kwin_wayland)
INHIBITOR=$(user_copy "$IDLE_INHIBITOR")
start_user_bus
"${AS_USER[@]}" "$KWIN" --virtual --output-count 2 --no-lockscreen >"$SESSION_DIR/kwin.log" 2>&1 &
SERVER_PID=$!
wait_until "KWin did not start: $(tail -n 5 "$SESSION_DIR/kwin.log")" user_bus_name_owned org.kde.KWin
wait_until "KWin has no Wayland socket" test -S "$USER_HOME/runtime/wayland-0"

"${AS_USER[@]}" WAYLAND_DISPLAY=wayland-0 "$INHIBITOR" >"$SESSION_DIR/idle_inhibitor.log" 2>&1 &
INHIBITOR_PID=$!
wait_until "the inhibitor did not start: $(cat "$SESSION_DIR/idle_inhibitor.log")" \
    grep -q inhibiting "$SESSION_DIR/idle_inhibitor.log"
"${AS_USER[@]}" WAYLAND_DISPLAY=wayland-0 "$VELTRA_COPY" --idle 3 >"$SESSION_DIR/veltra.log" 2>&1 &
VELTRA_PID=$!

# KWin tells no one how long it has been idle: only waiting past the idle
# time, twice over, shows that nothing started.
sleep 7
no_saver || fail "a saver started while a window held an idle inhibitor"
kill "$INHIBITOR_PID"
wait "$INHIBITOR_PID" || true
wait_until "no saver came once the inhibitor had ended: $(cat "$SESSION_DIR/veltra.log")" saver_runs

kill -KILL "$(saver_processes)"
wait_until "the killed saver is still there" no_saver
sleep 7
no_saver || fail "a saver that crashed was started again while the session stayed idle"
expect_running "after its saver crashed"

kill "$SERVER_PID"
expect_exit 0 "after KWin ended"
