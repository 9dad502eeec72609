# Sourced by the Wayland end-to-end tests on mutter: a headless mutter of the
# test's own on virtual monitors, with a session bus of its own
# (with_session_bus.sh), as a plain user (compositor_session.sh). Headless
# mutter takes no screenshot without PipeWire: what it shows is judged from
# the saver's protocol log (WAYLAND_DEBUG). Input goes through its
# RemoteDesktop interface (mutter_input.cpp).
#
#   start_mutter [MONITORS]   # MONITORS monitors of 1280 x 720 side by side, 2 by default;
#                             # sets WAYLAND_DISPLAY
#   start_input               # the RemoteDesktop session, held until the test ends
#   input COMMAND             # one of mutter_input's commands, handled when it returns

source "$(dirname "${BASH_SOURCE[0]}")/compositor_session.sh"

start_mutter() {
    local monitors=${1:-2} i arguments=()
    for ((i = 0; i < monitors; i++)); do arguments+=(--virtual-monitor 1280x720); done
    start_compositor mutter -- bash "$(dirname "${BASH_SOURCE[0]}")/with_session_bus.sh" "$SESSION_DIR/mutter/bus" \
        mutter --headless --wayland --no-x11 --wayland-display wayland-mutter "${arguments[@]}"
    compositor_socket mutter wayland-mutter
    wait_until "mutter's bus did not start" test -s "$SESSION_DIR/mutter/bus"
}

start_input() {
    INPUT_FIFO="$SESSION_DIR/input"
    mkfifo "$INPUT_FIFO"
    chmod 666 "$INPUT_FIFO"
    : >"$SESSION_DIR/input.log"
    # Opened for reading and writing, so that it never sees the end of its input.
    # Not through the function, whose subshell would be the background job.
    "${COMPOSITOR_USER[@]}" env DBUS_SESSION_BUS_ADDRESS="$(cat "$SESSION_DIR/mutter/bus")" "$MUTTER_INPUT" \
        <>"$INPUT_FIFO" >"$SESSION_DIR/input.log" 2>&1 &
    INPUT_LINES=1
    wait_until "mutter's RemoteDesktop session did not start: $(cat "$SESSION_DIR/input.log")" input_handled
}

input() {
    echo "$*" 1<>"$INPUT_FIFO"
    INPUT_LINES=$((INPUT_LINES + 1))
    wait_until "mutter did not take '$*': $(cat "$SESSION_DIR/input.log")" input_handled
}

input_handled() {
    [ "$(wc -l <"$SESSION_DIR/input.log")" -ge "$INPUT_LINES" ]
}
