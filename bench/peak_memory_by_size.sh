#!/usr/bin/env bash
# peak_memory_by_size.sh VELTRA: the saver's peak resident memory (VmHWM, KiB)
# over screens of 1920 x 1080, 3840 x 2160 and 7680 x 4320, and in a host's
# window of 20000 x 20000, each after two seconds of frames; one "NAME KIB" a line.
set -euo pipefail
veltra=$1
source "$(dirname "$0")/../tests/xvfb_session.sh"
source "$(dirname "$0")/../tests/veltra_process.sh"
VELTRA=$veltra

peak_after_frames() {
    sleep 2
    awk '/^VmHWM:/ { print $2 }' /proc/"$VELTRA_PID"/status
    kill "$VELTRA_PID"
    wait "$VELTRA_PID" || true
}
for size in 1920x1080 3840x2160 7680x4320; do
    rm -f "$SESSION_DIR/display"
    start_xvfb "$size"
    start_veltra /s
    wait_for_window MainForm >/dev/null
    echo "$size $(peak_after_frames)"
    kill "$SERVER_PID"
    wait "$SERVER_PID" 2>/dev/null || true
done
rm -f "$SESSION_DIR/display"
start_xvfb 1024x768
xmessage -geometry 300x200+0+0 host 2>/dev/null &
host=$(wait_for_window xmessage)
xdotool windowsize "$host" 20000 20000
start_veltra --window-id "$host"
echo "host-20000x20000 $(peak_after_frames)"
