#!/usr/bin/env bash
# On KWin's two virtual outputs the saver covers both, every pixel black but
# the solid's, which starts at the centre of the rectangle around both; it
# turns, and it ends on SIGTERM, as under any host that ends it.
source "$(dirname "$0")/kwin_session.sh"
source "$(dirname "$0")/../veltra_process.sh"
source "$(dirname "$0")/saver_pictures.sh"

start_kwin 2
printf '[VELTRA]\r\ndx=0\r\ndy=0\r\n' >"$XDG_CONFIG_HOME/VELTRA.INI"
start_veltra /s
wait_until "the saver does not cover both outputs black but for the solid at 1280,360" solid_alone_at_centre
cp "$SESSION_DIR/shot.png" "$SESSION_DIR/first.png"
wait_until "the solid does not turn" solid_turned "$SESSION_DIR/first.png"
kill "$VELTRA_PID"
expect_exit 0 "after SIGTERM"
