#!/usr/bin/env bash
# On mutter's two virtual monitors the saver sets a toplevel full screen on
# each, in every one of many starts: each gets the whole monitor it asked
# for, and mutter shows it (frame callbacks come). The pointer, standing over
# one monitor as the saver starts, enters the surface asked for there, and
# moved onto the other monitor, the other surface, which ends the saver as a
# late movement. A key and a left click end it too, a right click does not,
# nor the release of a key held down as it starts (Enter in a terminal).
# Mutter takes no screenshot headless without PipeWire: the saver's protocol
# log (WAYLAND_DEBUG) tells what it was given.
source "$(dirname "$0")/mutter_session.sh"
source "$(dirname "$0")/../veltra_process.sh"

facts() {
    python3 "$(dirname "$0")/protocol_facts.py" "$1" "$SESSION_DIR/veltra.log"
}

# Both toplevels at full size, one on each monitor, each shown a few times.
placed_on_both() {
    local surface at size frames placed=()
    while read -r surface at size frames; do
        [ "$size" = 1280x720 ] && [ "$frames" -ge 2 ] || return 1
        placed+=("$at")
    done < <(facts placed)
    [ "$(printf '%s\n' "${placed[@]}" | sort | tr '\n' ' ')" = "0,0 1280,0 " ]
}

pointer_entered() {
    [ -n "$(facts entered)" ]
}

start_try() {
    WAYLAND_DEBUG=1 start_veltra /s
    wait_until "try $1: the saver is not full screen on both monitors: $(facts placed | tr '\n' ';')" placed_on_both
}

start_mutter 2
start_input
printf '[VELTRA]\r\ndx=0\r\ndy=0\r\n' >"$XDG_CONFIG_HOME/VELTRA.INI"

for try in $(seq 12); do
    # The pointer over the left monitor on odd tries, over the right on even ones.
    from=$((try % 2 == 1 ? 0 : 1280))
    to=$((1280 - from))
    input by -5000 0
    input by $((from + 300)) 0
    start_try "$try"
    sleep 1.2  # past the first second, in which movements do not count
    # Now and then mutter tells of no pointer over a surface that appears
    # under it: a nudge on that monitor then makes the pointer enter it, its
    # first position, only remembered.
    pointer_entered || input by 1 0
    wait_until "try $try: the pointer never entered the saver" pointer_entered
    input by $((to - from)) 0
    expect_exit 0 "after a late movement, try $try"
    # Each surface was entered where the pointer stood: on the monitor it was set full screen on.
    entered=$(facts entered | awk '{ print $2 }' | tr '\n' ' ')
    [ "$entered" = "$from,0 $to,0 " ] || fail "try $try: the pointer entered surfaces on $entered, not on $from,0 then $to,0"
done

# Mutter's seat has a keyboard from its first key on, which no client hears
# as a press: one key before the saver starts.
input key 42
input down 28
start_try key
input up 28
sleep 0.5
expect_running "after the release of a key held down as it started"
input key 30
expect_exit 0 "after a key"

start_try click
input press right
input release right
sleep 0.5
expect_running "after a right click"
input press left
input release left
expect_exit 0 "after a left click"
