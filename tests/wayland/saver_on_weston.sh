#!/usr/bin/env bash
# On weston, which offers no layer shell, the saver's toplevel stands full
# screen on its output: every pixel black but the solid's, which starts at
# the output's centre, and turns. It ends on SIGTERM.
source "$(dirname "$0")/weston_session.sh"
source "$(dirname "$0")/../veltra_process.sh"
source "$(dirname "$0")/saver_pictures.sh"

start_weston
printf '[VELTRA]\r\ndx=0\r\ndy=0\r\n' >"$XDG_CONFIG_HOME/VELTRA.INI"
start_veltra /s
wait_until "the saver does not cover the output black but for the solid at its centre" solid_alone_at_centre
cp "$SESSION_DIR/shot.png" "$SESSION_DIR/first.png"
wait_until "the solid does not turn" solid_turned "$SESSION_DIR/first.png"
kill "$VELTRA_PID"
expect_exit 0 "after SIGTERM"
