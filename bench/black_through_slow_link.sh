#!/usr/bin/env bash
# black_through_slow_link.sh VELTRA: the seconds from the saver's start until
# a screen of 3840 x 2160 shows black at its corners and its middle, the
# saver reaching its X server through a TCP link of 2 MB/s.
set -euo pipefail
veltra=$1
here=$(dirname "$0")
source "$here/../tests/xvfb_session.sh"
source "$here/../tests/veltra_process.sh"
VELTRA=$veltra

# Xvfb on TCP too, for the link to reach it.
Xvfb -displayfd 3 -screen 0 3840x2160x24 -listen tcp -noreset 3>"$SESSION_DIR/display" 2>"$SESSION_DIR/xvfb.log" &
SERVER_PID=$!
wait_until "Xvfb did not start" test -s "$SESSION_DIR/display"
display=$(head -n 1 "$SESSION_DIR/display")
export DISPLAY=":$display"
xsetroot -solid '#808080'
# A display number of its own for the link, well away from the servers' own.
link=$((display + 100))
python3 "$here/throttled_link.py" $((6000 + link)) $((6000 + display)) 2000000 >"$SESSION_DIR/link.out" &
wait_until "the link did not start" grep -qx ready "$SESSION_DIR/link.out"

# black_at SHOT: the screen's four corners and its middle are black.
black_at() {
    local point
    for point in 0,0 3839,0 0,2159 3839,2159 1920,1080; do
        [ "$(convert "$1" -format "%[hex:p{$point}]" info:)" = 000000 ] || return 1
    done
}
started=$(date +%s%N)
DISPLAY=127.0.0.1:$link start_veltra /s
wait_for_shot "the screen did not turn black" "$SESSION_DIR/shot.png" black_at
awk -v ns=$(($(date +%s%N) - started)) 'BEGIN { printf "%.1f\n", ns / 1e9 }'
kill "$VELTRA_PID"
