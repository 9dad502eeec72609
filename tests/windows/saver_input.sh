#!/usr/bin/env bash
# What ends veltra.scr's saver and what does not, by the same rules as the
# Linux program's (saver_input_rules.sh).
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
start_saver() { start_scr "$@"; }
source "$(dirname "$0")/../saver_input_rules.sh"
