#!/usr/bin/env bash
# What ends the saver on Wayland, by the rules of X11: the right and middle
# buttons and the left button's press alone leave it running, its release ends
# it; a key ends it at once; a movement after the first second ends it, onto
# the other output too. The pointer stands over the first output before the
# saver starts, where the compositor first reports it. While it runs, a second
# start ends at once with exit code 0.
source "$(dirname "$0")/sway_session.sh"
source "$(dirname "$0")/../veltra_process.sh"

start_sway 2
start_pointer
pointer to 640 360

start_veltra /s
wait_until "the saver did not start" saver_shown
sleep 1.2  # past the first second, in which movements do not count
pointer press right
pointer release right
pointer press middle
pointer release middle
pointer press left
sleep 0.5
expect_running "after a right and a middle click and the left button's press"
code=0
timeout 10 "$VELTRA" /s || code=$?
[ "$code" -eq 0 ] || fail "a second start ended with $code"
[ "$(saver_windows | wc -l)" -eq 2 ] || fail "a second start showed windows of its own: $(saver_windows)"
pointer release left
expect_exit 0 "after a left click"

start_keyboard
start_veltra /s
wait_until "the saver did not start" saver_shown
type_key x
expect_exit 0 "after a key"

# A hand goes on moving. The second output's window takes movements once it
# stands full screen there, which can be a second or two after the first
# window shows: one movement made before then is lost, as is any movement of
# a window that the compositor is still placing under the pointer.
nudge_second_output() {
    NUDGES=$((NUDGES + 1))
    pointer to $((1900 + NUDGES % 2)) 360
    veltra_ended
}
start_veltra /S
wait_until "the saver did not start" saver_shown
sleep 1.2
NUDGES=0
wait_until "veltra still runs after late movements onto the second output" nudge_second_output
expect_exit 0 "after a late movement onto the second output"
