# Sourced by the Wayland end-to-end tests on weston: a headless weston of the
# test's own, on its software renderer, as a plain user
# (compositor_session.sh). Its headless backend has one output; its
# screenshooter answers any client only with --debug. Weston offers no
# virtual input: a test sends it none.
#
#   start_weston              # one output of 1280 x 720; sets WAYLAND_DISPLAY,
#                             # DESKTOP_WIDTH and DESKTOP_HEIGHT
#   grab_screen FILE          # the output, through weston-screenshooter

source "$(dirname "${BASH_SOURCE[0]}")/compositor_session.sh"

start_weston() {
    DESKTOP_WIDTH=1280
    DESKTOP_HEIGHT=720
    start_compositor weston -- weston --backend=headless-backend.so --use-pixman --width="$DESKTOP_WIDTH" \
        --height="$DESKTOP_HEIGHT" --socket=wayland-weston --debug --idle-time=0
    compositor_socket weston wayland-weston
}

grab_screen() {
    local shot
    # It writes its file into the directory it runs in, under a name of the moment.
    rm -f "$SESSION_DIR"/weston/wayland-screenshot-*.png
    (cd "$SESSION_DIR/weston" && as_compositor_user env WAYLAND_DISPLAY="$WAYLAND_DISPLAY" \
        XDG_RUNTIME_DIR="$SESSION_DIR/weston" weston-screenshooter) >/dev/null 2>&1 || return 1
    shot=$(ls "$SESSION_DIR"/weston/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    [ -n "$shot" ] && cp "$shot" "$1"
}
