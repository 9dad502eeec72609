#!/usr/bin/env bash
# The saver covers the whole screen in black and draws the solid on it in green
# (the first colour), and a key ends it with exit code 0.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
start_xvfb 800x600
# A grey background, so that any part of the screen the saver leaves uncovered shows.
xsetroot -solid '#808080'
start_veltra /s
window=$(wait_for_window MainForm)

window_lies_at "$window" 0,0,800,600 || fail "the window lies at $WINDOW_GEOMETRY"

# covers_in_black_and_green SHOT: only black and green, and green enough for a solid.
covers_in_black_and_green() {
    local colours green others
    colours=$(convert "$1" -format %c histogram:info:- | sed -E 's/^ *([0-9]+):.*(#[0-9A-F]{6}).*/\2 \1/' | sort)
    green=$(awk '$1 == "#00FF00" { print $2 }' <<<"$colours")
    others=$(awk '$1 != "#00FF00" && $1 != "#000000"' <<<"$colours")
    [ -z "$others" ] || { SHOT_FAULT="colours other than black and green on the screen: $others"; return 1; }
    [ "${green:-0}" -gt 500 ] || { SHOT_FAULT="too little green for a solid: ${green:-0} pixels"; return 1; }
}
wait_for_shot "the saver does not show its solid on black" "$SESSION_DIR/saver.png" covers_in_black_and_green

xdotool key x
expect_exit 0 "after a key"
