# Sourced by each Wayland test's compositor session: the session of
# test_session.sh around it, and the compositor run as a plain user, since
# compositors refuse root. Run as root, as in CI, the compositor runs as
# nobody, and the test's own programs connect to it as root may. The program
# finds Wayland as on a user's desktop: WAYLAND_DISPLAY set, no DISPLAY, no
# platform asked of Qt.
#
#   start_compositor NAME VARIABLE=VALUE... -- COMMAND ARGS...
#       # COMMAND in a clean environment with those variables, its home and runtime
#       # directory $SESSION_DIR/NAME, output in $SESSION_DIR/NAME.log; sets SERVER_PID
#   compositor_socket NAME SOCKET   # waits for it, and sets WAYLAND_DISPLAY
#   as_compositor_user COMMAND ARGS...  # runs a command as the compositor's user
#                                       # (a client of its session bus, say)
#   pixels_of FILE WxH+X+Y COLOUR       # how many pixels of that part of a screenshot are COLOUR
#   pixels_unlike FILE WxH+X+Y COLOUR   # and how many are not
#   pixels_unlike_saver FILE WxH+X+Y    # how many are neither black nor a colour of the solid

source "$(dirname "${BASH_SOURCE[0]}")/../test_session.sh"
unset DISPLAY QT_QPA_PLATFORM WAYLAND_SOCKET

COMPOSITOR_USER=()
if [ "$(id -u)" -eq 0 ]; then
    COMPOSITOR_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

as_compositor_user() {
    "${COMPOSITOR_USER[@]}" "$@"
}

start_compositor() {
    local name=$1 runtime="$SESSION_DIR/$1" variables=()
    shift
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    mkdir -m 700 "$runtime"
    if [ "$(id -u)" -eq 0 ]; then
        chmod 711 "$SESSION_DIR"
        chown nobody:nogroup "$runtime"
    fi
    # Not through the function, whose subshell would be the background job.
    "${COMPOSITOR_USER[@]}" env -i PATH=/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        VELTRA_TEST_SESSION="$VELTRA_TEST_SESSION" "${variables[@]}" "$@" >"$SESSION_DIR/$name.log" 2>&1 &
    SERVER_PID=$!
}

compositor_socket() {
    wait_until "$1 did not start: $(tail -n 5 "$SESSION_DIR/$1.log")" test -S "$SESSION_DIR/$1/$2"
    export WAYLAND_DISPLAY="$SESSION_DIR/$1/$2"
}

pixels_of() {
    # COLOUR to white, every other colour (by way of one that no test draws) to black.
    convert "$1" -crop "$2" +repage -alpha off -fill 'rgb(1,2,3)' +opaque "$3" \
        -fill white -opaque "$3" -fill black -opaque 'rgb(1,2,3)' \
        -precision 16 -format '%[fx:round(mean*w*h)]' info:
}

pixels_unlike() {
    local width height
    IFS=x+ read -r width height _ <<<"$2"
    echo $((width * height - $(pixels_of "$@")))
}

# How many pixels of that part of a screenshot are neither black nor one of the
# solid's five colours: none where the saver covers it, the pointer hidden.
pixels_unlike_saver() {
    local width height
    IFS=x+ read -r width height _ <<<"$2"
    echo $((width * height - $(convert "$1" -crop "$2" +repage -alpha off -fill black \
        -opaque '#00FF00' -opaque '#00FFFF' -opaque '#FFFF00' -opaque '#FFFFFF' -opaque '#FF00FF' \
        -fill white -opaque black -precision 16 -format '%[fx:round(mean*w*h)]' info:)))
}
