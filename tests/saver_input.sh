#!/usr/bin/env bash
# What ends the saver and what does not (saver_input_rules.sh).
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
start_xvfb 640x480
start_saver() { start_veltra "$@"; }
source "$(dirname "$0")/saver_input_rules.sh"
