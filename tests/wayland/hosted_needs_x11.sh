#!/usr/bin/env bash
# On Wayland there is no host's window to draw in, whichever way one is asked
# for: the program says in one line that it needs an X11 display, and ends
# with exit code 1.
source "$(dirname "$0")/sway_session.sh"
source "$(dirname "$0")/../host_session.sh"
start_sway 1
expect_no_host_window "on Wayland"
