#!/usr/bin/env bash
# SIGTERM and SIGINT, the way a locker such as xss-lock ends the saver, end the
# saver over the whole screen with exit code 0, its window gone.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
start_xvfb 640x480

for signal in TERM INT; do
    start_veltra /s
    wait_for_window MainForm >/dev/null
    kill -"$signal" "$VELTRA_PID"
    expect_exit 0 "after SIG$signal"
    ! visible_window MainForm >/dev/null || fail "the saver's window stayed after SIG$signal"
done
