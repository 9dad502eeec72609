#!/usr/bin/env bash
# swayidle starts the saver when sway has been idle for its timeout, set up as
# the README says (`swayidle timeout SECONDS veltra`); a key ends it, and the
# next idle period starts it again.
source "$(dirname "$0")/sway_session.sh"

start_sway 2
swayidle timeout 3 "$VELTRA" >"$SESSION_DIR/swayidle.log" 2>&1 &
no_saver_window || fail "the saver started before sway was idle"

for activation in first second; do
    start_keyboard
    wait_until "the $activation idle period started no saver" saver_shown
    wait_until "the $activation saver draws no solid" solid_drawn
    type_key x
    wait_until "the $activation saver did not end on a key" no_saver_window
done
