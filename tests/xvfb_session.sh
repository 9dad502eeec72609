# Sourced by each X11 end-to-end test: a private X server, and the session of
# test_session.sh around it (private directories, no bus, no process left).
#
#   source "$(dirname "$0")/xvfb_session.sh"
#   start_xvfb 1024x768 [DEPTH]  # sets DISPLAY (depth 24 unless given); XDG_CONFIG_HOME and XDG_RUNTIME_DIR point into $SESSION_DIR
#   wait_for_window MainForm   # prints the window id once a window of that name is mapped
#   window_lies_at "$window" 0,0,800,600   # true when the window has that geometry
#   wait_until "what failed" COMMAND ARGS...   # polls the command for up to 30 s
#   screenshot "$SESSION_DIR/shot.png"
#   wait_for_shot "what failed" SHOT CHECK ARGS...   # screenshots into SHOT until CHECK SHOT ARGS... holds
#   fail "message"             # prints the message and ends the test with exit code 1

source "$(dirname "${BASH_SOURCE[0]}")/test_session.sh"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

start_xvfb() {
    local geometry=${1:-1024x768} depth=${2:-24}
    # -displayfd lets the server pick a free display, so tests can run side by side.
    Xvfb -displayfd 3 -screen 0 "${geometry}x$depth" -nolisten tcp -noreset 3>"$SESSION_DIR/display" \
        2>"$SESSION_DIR/xvfb.log" &
    SERVER_PID=$!
    wait_until "Xvfb did not start" test -s "$SESSION_DIR/display"
    export DISPLAY=":$(head -n 1 "$SESSION_DIR/display")"
}

visible_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

# window_lies_at WINDOW X,Y,WIDTH,HEIGHT: whether the window lies just there;
# where it lies is left in WINDOW_GEOMETRY.
window_lies_at() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    WINDOW_GEOMETRY="$X,$Y,$WIDTH,$HEIGHT"
    [ "$WINDOW_GEOMETRY" = "$2" ]
}

wait_for_window() {
    wait_until "no window named '$1' appeared" visible_window "$1" >/dev/null
    visible_window "$1"
}

screenshot() {
    import -window root -depth 8 "$1"
}

# Takes screenshots until one passes the check, which is given the shot's file
# first and may leave why it failed in SHOT_FAULT; fails the test with both
# after 30 s. A picture that takes time to appear is waited for, never slept for.
wait_for_shot() {
    local what=$1 shot=$2 deadline=$((SECONDS + 30))
    shift 2
    SHOT_FAULT=
    until screenshot "$shot" && "$1" "$shot" "${@:2}"; do
        [ $SECONDS -lt $deadline ] || fail "$what: ${SHOT_FAULT:-the check failed}"
        sleep 0.05
    done
}

# shows_text SHOT WINDOW: whether the window, in the shot, is light with dark
# writing on it, as a dialog or a message box is: neither blank nor black.
shows_text() {
    local X Y WIDTH HEIGHT SCREEN WINDOW light dark
    eval "$(xdotool getwindowgeometry --shell "$2")"
    convert "$1" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -colorspace Gray "$1.window.png"
    light=$(convert "$1.window.png" -format '%[fx:mean]' info:)
    dark=$(convert "$1.window.png" -threshold 50% -negate -format '%[fx:mean]' info:)
    awk -v l="$light" -v d="$dark" 'BEGIN { exit !(l > 0.5 && d > 0.002 && d < 0.3) }' ||
        { SHOT_FAULT="the window's mean lightness is $light, its dark share $dark"; return 1; }
}
