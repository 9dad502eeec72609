#!/usr/bin/env bash
# XScreenSaver's settings show Veltra's six sliders (veltra.xml, put in
# XScreenSaver's config folder for the test and removed after). A slider moved
# there restarts the preview with the option it stands for, the full-screen
# saver runs with it too, and VELTRA.INI is not touched.
#
# XScreenSaver reads descriptions from its compiled-in folder only. As root the
# test puts the file there and removes it after; as a plain user, who may not,
# it runs in a mount namespace of its own, in which a copy of the folder with
# the file in it stands in for the folder, and then as that user again in a
# user namespace inside it, since XScreenSaver refuses to run as root.
config_folder=/usr/share/xscreensaver/config
description="$(dirname "$VELTRA")/resources/veltra.xml"
if [ "$(id -u)" -ne 0 ] && [ "${1:-}" != --in-namespace ]; then
    folder=$(mktemp -d "${TMPDIR:-/tmp}/veltra-xscreensaver-config.XXXXXX")
    trap 'rm -rf "$folder"' EXIT
    cp "$config_folder"/*.xml "$description" "$folder"/
    unshare --map-root-user --mount --propagation private -- sh -c '
        mount --bind "$1" "$2" &&
            exec unshare --user --map-user="$3" --map-group="$4" -- bash "$5" --in-namespace' \
        sh "$folder" "$config_folder" "$(id -u)" "$(id -g)" "$0"
    exit
fi
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/host_session.sh"
source "$(dirname "$0")/xscreensaver_user.sh"

installed="$config_folder/veltra.xml"
if [ "${1:-}" != --in-namespace ]; then
    [ ! -e "$installed" ] || fail "$installed is there already: an installed Veltra's, left alone"
    cp "$description" "$installed"
    remove_description() { rm -f "$installed"; }
    trap 'remove_description; end_session' EXIT
fi

start_xvfb 1024x768
# The user's own settings, which no slider may change.
ini="$USER_HOME/.config/VELTRA.INI"
mkdir -p "$USER_HOME/.config"
printf '[VELTRA]\ndx=1\nSpeed=30\n' >"$ini"
[ "$(id -u)" -ne 0 ] || chown -R nobody:nogroup "$USER_HOME/.config"
cp -p "$ini" "$SESSION_DIR/before.ini"

command_line() { tr '\0' ' ' <"/proc/$(veltra_pids)/cmdline" 2>/dev/null || true; }
runs_with_dx_10() { [[ "$(command_line)" == *" --dx 10 "* ]]; }
some_solid() {
    screenshot "$SESSION_DIR/shot.png"
    [ "$(solid_pixels "$SESSION_DIR/shot.png" "${1:-}")" -gt 100 ]
}

start_xscreensaver
"${AS_USER[@]}" xscreensaver-settings >"$SESSION_DIR/settings.log" 2>&1 &
SETTINGS_PID=$!
wait_until "the settings started no preview" veltra_runs
[[ "$(command_line)" != *" --dx "* ]] || fail "a slider at its default gave an option: $(command_line)"

# The Settings... button under the preview opens Veltra's panel; without a
# window manager it opens beside the screen, so it is brought onto it.
main=$(xdotool search --onlyvisible --name '^XScreenSaver: Veltra Settings$' | head -n 1)
xdotool mousemove --window "$main" 813 540 click 1
find_panel() {
    panel=
    for window in $(xdotool search --onlyvisible --name '^XScreenSaver: Veltra Settings$'); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" -ge 900 ] || panel=$window
    done
    [ -n "$panel" ]
}
wait_until "no settings panel for Veltra" find_panel
xdotool windowmove "$panel" 600 0
sleep 0.5  # the move is the window's own request; nothing to wait for but its end
screenshot "$SESSION_DIR/panel.png"

# "Glide across" (dx): a click at the right end of its trough moves it to 10.
xdotool mousemove --window "$panel" 245 82 click 1
wait_until "the preview did not restart with --dx 10: $(command_line)" runs_with_dx_10
eval "$(xwininfo -id "$(command_line | sed 's/.*--window-id \([^ ]*\).*/\1/')" | awk -F: '
    /Absolute upper-left X/ { print "X=" $2 } /Absolute upper-left Y/ { print "Y=" $2 }
    /Width/ { print "WIDTH=" $2 } /Height/ { print "HEIGHT=" $2 }' | tr -d ' ')"
wait_until "no solid in the preview after the slider moved" some_solid "${WIDTH}x${HEIGHT}+$X+$Y"

# Saved, the full-screen saver runs with it too.
xdotool mousemove --window "$panel" 308 705 click 1
saved() { grep -q -- '--dx 10' "$USER_HOME/.xscreensaver"; }
wait_until "the settings did not save --dx 10" saved
kill "$SETTINGS_PID"
wait_until "the preview outlived the settings" veltra_gone
"${AS_USER[@]}" xscreensaver-command -activate >/dev/null
wait_until "xscreensaver started no Veltra" veltra_runs
wait_until "the full-screen saver runs without --dx 10: $(command_line)" runs_with_dx_10
wait_until "no solid on the screen after activation" some_solid
expect_solid_moving "in the full-screen saver with --dx 10"
"${AS_USER[@]}" xscreensaver-command -deactivate >/dev/null
wait_until "a Veltra process is left after deactivation" veltra_gone

cmp -s "$ini" "$SESSION_DIR/before.ini" || fail "VELTRA.INI changed: $(cat -A "$ini")"
