#!/usr/bin/env bash
# `veltra --idle 3` under a headless sway 1.7, whose only idle protocol is
# org_kde_kwin_idle: the saver covers the outputs after 3 idle seconds, a key
# ends it and not the watcher, the next idle period starts it again; a
# client's idle inhibitor on a visible window holds it back, and once that
# client has ended, the saver comes; the watcher ends with sway.
source "$(dirname "$0")/../wayland/sway_session.sh"
source "$(dirname "$0")/../veltra_process.sh"
source "$(dirname "$0")/idle_session.sh"

start_sway 2
start_veltra --idle 3

end_saver_by_key() {
    type_key x
    wait_until "the saver did not end on a key" no_saver_window
    expect_running "with the saver it started"
}

for period in first second; do
    start_keyboard
    wait_until "the $period idle period started no saver" saver_shown
    wait_until "the $period saver draws no solid" solid_drawn
    [ "$(saver_processes | wc -l)" -eq 1 ] || fail "not one saver: $(saver_processes)"
    end_saver_by_key
done

start_keyboard
"$IDLE_INHIBITOR" >"$SESSION_DIR/idle_inhibitor.log" 2>&1 &
INHIBITOR_PID=$!
wait_until "the inhibitor did not start: $(cat "$SESSION_DIR/idle_inhibitor.log")" \
    grep -q inhibiting "$SESSION_DIR/idle_inhibitor.log"
# sway tells no one how long it has been idle: only waiting past the idle
# time, twice over, shows that it held the notice back.
sleep 7
no_saver_window || fail "a saver started while a visible window held an idle inhibitor"
kill "$INHIBITOR_PID"
wait "$INHIBITOR_PID" || true
wait_until "no saver came once the inhibitor had ended" saver_shown
end_saver_by_key

kill "$SERVER_PID"
expect_exit 0 "after sway ended"
