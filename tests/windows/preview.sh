#!/usr/bin/env bash
# veltra.scr /p HWND, as Windows' screen-saver settings start it, runs inside
# that window: it covers nothing else, takes no input, lets a saver start
# beside it, and ends with exit code 0 when that window goes away, or at once
# when it went before the preview started. (Wine 8 shows nothing of a child
# window whose parent is another program's, so what the preview draws is not
# looked at here.)
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
# The preview's command line, not switch_host's, which holds the switch too.
preview='veltra.scr /p [0-9]'

start_switch_host "/p %u"
host=$(wait_for_window "Switch host")
eval "$(xdotool getwindowgeometry --shell "$host")"
wait_until "the preview did not start" pgrep -f "$preview" >/dev/null
sleep 1

# Nothing but black outside the host's window, where no window lies.
shot="$SESSION_DIR/preview.png"
screenshot "$shot"
outside=$(convert "$shot" -fill black -draw "rectangle $X,$Y $((X + WIDTH - 1)),$((Y + HEIGHT - 1))" -format '%[fx:maxima]' info:)
[ "$outside" = 0 ] || fail "the preview covered more than the host's window"
! visible_window MainForm >/dev/null || fail "the preview opened a window of its own"

# A click and a movement over it are the host's, not the preview's.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1 mousemove_relative 40 30
sleep 1.5
xdotool mousemove_relative -- -40 -30
sleep 0.5
pgrep -f "$preview" >/dev/null || fail "input over the preview ended it"

# The host's window grows, as a settings page does: the preview follows.
touch "$SESSION_DIR/close-host.resize"
follows() { tail -n 1 "$SESSION_DIR/veltra.log" | grep -q 'host \([0-9]*x[0-9]*\), preview \1'; }
grown() { grep -q 'host 4[0-9][0-9]x3[0-9][0-9], preview 4' "$SESSION_DIR/veltra.log"; }
wait_until "the preview kept its first size: $(tail -n 1 "$SESSION_DIR/veltra.log")" grown
wait_until "the preview is not its host's size: $(tail -n 1 "$SESSION_DIR/veltra.log")" follows

# The saver starts while the preview runs: the one-instance rule leaves the
# preview out. (Its input rules are saver_input.sh's; here it is simply ended.)
start_scr /s
wait_for_window MainForm >/dev/null
kill "$VELTRA_PID"
wait "$VELTRA_PID" 2>/dev/null || true
pgrep -f "$preview" >/dev/null || fail "the preview ended with the saver"

# The host's window going away ends the preview, within a frame and its wait;
# the host exits with the preview's exit code.
close_switch_host
VELTRA_PID=$HOST_PID
expect_exit 0 "the preview, after its window went away"

# A settings page closed as soon as it opened names a window that has gone:
# the preview has nothing to do and ends at once, without running the saver
# in its place. (close-host is there already: the host's window goes first.)
start_switch_host "/p %u"
VELTRA_PID=$HOST_PID
expect_exit 0 "the preview of a window that had gone"
