#!/usr/bin/env bash
# The end-to-end harness itself: a private server comes up, answers, and is
# gone with its directories when the test ends.
source "$(dirname "$0")/xvfb_session.sh"
start_xvfb 320x240
[[ "$(xdpyinfo)" =~ dimensions:\ +320x240 ]] || fail "the server does not have the asked geometry"
screenshot "$SESSION_DIR/root.png"
[ "$(identify -format %wx%h "$SESSION_DIR/root.png")" = 320x240 ] || fail "the screenshot has the wrong size"
