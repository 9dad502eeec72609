# Sourced by the Wayland end-to-end tests on KWin: a KWin of the test's own
# on virtual outputs, with a session bus of its own (with_session_bus.sh), as
# a plain user (compositor_session.sh). /usr/bin/kwin_wayland carries a file
# capability that a container refuses ("Operation not permitted"), so a copy
# of it, which carries none, runs. KWin 5.27 offers no virtual keyboard or
# pointer: a test sends it no input.
#
#   start_kwin [OUTPUTS]      # OUTPUTS outputs of 1280 x 720 side by side, 2 by default;
#                             # sets WAYLAND_DISPLAY, DESKTOP_WIDTH and DESKTOP_HEIGHT
#   grab_screen FILE          # the whole workspace in device pixels, through KWin's ScreenShot2

source "$(dirname "${BASH_SOURCE[0]}")/compositor_session.sh"

OUTPUT_WIDTH=1280
OUTPUT_HEIGHT=720

start_kwin() {
    local outputs=${1:-2}
    DESKTOP_WIDTH=$((outputs * OUTPUT_WIDTH))
    DESKTOP_HEIGHT=$OUTPUT_HEIGHT
    cp /usr/bin/kwin_wayland "$SESSION_DIR/kwin_wayland"
    chmod 755 "$SESSION_DIR/kwin_wayland"
    start_compositor kwin KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 QT_QPA_PLATFORM=offscreen -- \
        bash "$(dirname "${BASH_SOURCE[0]}")/with_session_bus.sh" "$SESSION_DIR/kwin/bus" \
        "$SESSION_DIR/kwin_wayland" --virtual --output-count "$outputs" --width "$OUTPUT_WIDTH" \
        --height "$OUTPUT_HEIGHT" --socket wayland-kwin --no-lockscreen --no-global-shortcuts --no-kactivities
    compositor_socket kwin wayland-kwin
    wait_until "KWin serves no screenshots" grab_screen "$SESSION_DIR/kwin-started.png"
}

grab_screen() {
    # KWin's bus takes its own user alone: the screenshot is taken as that user.
    as_compositor_user env DBUS_SESSION_BUS_ADDRESS="$(cat "$SESSION_DIR/kwin/bus" 2>/dev/null)" \
        QT_QPA_PLATFORM=offscreen "$KWIN_SCREENSHOT" "$SESSION_DIR/kwin/shot.png" 2>/dev/null &&
        cp "$SESSION_DIR/kwin/shot.png" "$1"
}
