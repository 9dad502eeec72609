# Sourced by the Wayland end-to-end tests on sway: a headless sway of the
# test's own, as a plain user (compositor_session.sh), with the session of
# test_session.sh around it (private directories, no bus, no process left
# behind).
#
#   start_sway [OUTPUTS]      # OUTPUTS outputs of 1280 x 720 side by side, 2 by default;
#                             # sets WAYLAND_DISPLAY, SWAYSOCK, DESKTOP_WIDTH and DESKTOP_HEIGHT
#   start_pointer             # the virtual pointer, started before the program it points at
#   pointer to X Y            # moves it on the desktop; also: pointer by DX DY,
#                             # pointer press|release left|right|middle (each handled when it returns)
#   start_keyboard            # one wtype, started before the program that is to get its key
#   type_key x                # that wtype types the key, and ends
#   saver_windows             # "OUTPUT WxH+X+Y" of each output that the saver covers, one a line:
#                             # its part of a screenshot black but for the solid's colours
#   grab_screen FILE [-c]     # the whole desktop as grim sees it, with -c the pointer too
#   solid_drawn               # whether the solid, green at first, is on the screen
#
# The headless outputs draw the pointer into their own pixels, so grim shows it
# with or without -c.

source "$(dirname "${BASH_SOURCE[0]}")/compositor_session.sh"

OUTPUT_WIDTH=1280
OUTPUT_HEIGHT=720

start_sway() {
    local outputs=${1:-2} i
    DESKTOP_WIDTH=$((outputs * OUTPUT_WIDTH))
    DESKTOP_HEIGHT=$OUTPUT_HEIGHT
    {
        echo "xwayland disable"
        for ((i = 1; i <= outputs; i++)); do
            echo "output HEADLESS-$i mode ${OUTPUT_WIDTH}x$OUTPUT_HEIGHT position $(((i - 1) * OUTPUT_WIDTH)) 0"
        done
    } >"$SESSION_DIR/sway.config"
    chmod 644 "$SESSION_DIR/sway.config"
    start_compositor sway WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS="$outputs" \
        WLR_RENDERER=pixman -- sway -c "$SESSION_DIR/sway.config"
    wait_until "sway did not start" sway_answers "$SESSION_DIR/sway"
    wait_until "sway does not have $outputs outputs" outputs_are "$outputs"
}

# Whether sway's sockets are there and its IPC answers; sets WAYLAND_DISPLAY and SWAYSOCK.
sway_answers() {
    local sockets
    sockets=("$1"/wayland-[0-9] "$1"/sway-ipc.*.sock)
    [ -S "${sockets[0]}" ] && [ -S "${sockets[1]}" ] || return 1
    export WAYLAND_DISPLAY=${sockets[0]} SWAYSOCK=${sockets[1]}
    swaymsg -t get_version >/dev/null 2>&1
}

outputs_are() {
    [ "$(swaymsg -r -t get_outputs | grep -c '"active": true')" -eq "$1" ]
}

start_pointer() {
    POINTER_FIFO="$SESSION_DIR/pointer"
    mkfifo "$POINTER_FIFO"
    : >"$SESSION_DIR/pointer.log"
    # Opened for reading and writing, so that the pointer never sees the end of
    # its input and each command is read as soon as it is written.
    "$VIRTUAL_POINTER" <>"$POINTER_FIFO" >"$SESSION_DIR/pointer.log" 2>&1 &
    # Its first line says that the device is there.
    POINTER_LINES=1
    wait_until "the virtual pointer did not start" pointer_handled
}

pointer() {
    local command=$*
    [ "$1" != to ] || command+=" $DESKTOP_WIDTH $DESKTOP_HEIGHT"
    # Opened for reading too, so that a pointer that is gone fails the wait
    # below instead of blocking the write.
    echo "$command" 1<>"$POINTER_FIFO"
    POINTER_LINES=$((POINTER_LINES + 1))
    wait_until "the pointer did not handle '$command': $(cat "$SESSION_DIR/pointer.log")" pointer_handled
}

pointer_handled() {
    [ "$(wc -l <"$SESSION_DIR/pointer.log")" -ge "$POINTER_LINES" ]
}

start_keyboard() {
    KEYS_FIFO="$SESSION_DIR/keys"
    rm -f "$KEYS_FIFO"
    mkfifo "$KEYS_FIFO"
    # wtype types what it reads once its input ends: the line that type_key
    # writes, and nothing when the session ends it first.
    { read -r keys <"$KEYS_FIFO" && printf %s "$keys"; } | wtype - 2>>"$SESSION_DIR/wtype.log" &
}

type_key() {
    echo "$1" >"$KEYS_FIFO"
}

saver_windows() {
    local name rect
    grab_screen "$SESSION_DIR/covered.png"
    while read -r name rect; do
        [ "$(pixels_unlike_saver "$SESSION_DIR/covered.png" "$rect")" -ne 0 ] || echo "$name $rect"
    done < <(swaymsg -r -t get_outputs | python3 -c '
import json, sys
for output in json.load(sys.stdin):
    if output["active"]:
        r = output["rect"]
        print("%s %dx%d+%d+%d" % (output["name"], r["width"], r["height"], r["x"], r["y"]))
')
}

saver_shown() {
    [ -n "$(saver_windows)" ]
}

no_saver_window() {
    [ -z "$(saver_windows)" ]
}

grab_screen() {
    grim "${@:2}" "$1"
}

solid_drawn() {
    grab_screen "$SESSION_DIR/solid.png"
    [ "$(pixels_of "$SESSION_DIR/solid.png" "${DESKTOP_WIDTH}x$DESKTOP_HEIGHT+0+0" '#00FF00')" -gt 100 ]
}
