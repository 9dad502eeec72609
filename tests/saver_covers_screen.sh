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

sleep 0.5
shot="$SESSION_DIR/saver.png"
screenshot "$shot"
colours=$(convert "$shot" -format %c histogram:info:- | sed -E 's/^ *([0-9]+):.*(#[0-9A-F]{6}).*/\2 \1/' | sort)
green=$(awk '$1 == "#00FF00" { print $2 }' <<<"$colours")
others=$(awk '$1 != "#00FF00" && $1 != "#000000"' <<<"$colours")
[ -z "$others" ] || fail "colours other than black and green on the screen: $others"
[ "${green:-0}" -gt 500 ] || fail "too little green for a solid: ${green:-0} pixels"

xdotool key x
expect_exit 0 "after a key"
