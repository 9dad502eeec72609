#!/usr/bin/env bash
# One row of script/bench's table: the processor time of the saver at Speed 10
# on two outputs of 1280 x 720 under a headless sway, and the compositor's
# beside it, user plus system time from /proc over 10 s of each of 3 runs,
# started 2 s after the saver's windows show.
#   bench/wayland_cpu.sh VELTRA
set -euo pipefail
export VELTRA=$1
source "$(dirname "$0")/../tests/wayland/sway_session.sh"
source "$(dirname "$0")/../tests/veltra_process.sh"

ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

start_sway 2
printf '[VELTRA]\r\nSpeed=10\r\n' >"$XDG_CONFIG_HOME/VELTRA.INI"
hz=$(getconf CLK_TCK)
runs=3
for run in $(seq $runs); do
    start_veltra /s
    wait_until "the saver did not start" saver_shown
    sleep 2
    saver=$(ticks "$VELTRA_PID") sway=$(ticks "$SERVER_PID") from=$(date +%s%N)
    sleep 10
    echo "$(ticks "$VELTRA_PID") $saver $(ticks "$SERVER_PID") $sway $(date +%s%N) $from" | awk -v hz="$hz" '{
        seconds = ($5 - $6) / 1e9
        printf "%.1f %.1f\n", 100 * ($1 - $2) / hz / seconds, 100 * ($3 - $4) / hz / seconds }' \
        >"$SESSION_DIR/run.$run"
    kill "$VELTRA_PID"
    wait "$VELTRA_PID" || true
done
saver=$(cut -d' ' -f1 "$SESSION_DIR"/run.* | median)
sway=$(cut -d' ' -f2 "$SESSION_DIR"/run.* | median)
awk -v saver="$saver" -v sway="$sway" -v runs="$runs" 'BEGIN {
    printf "| Processor use on Wayland at Speed 10, two outputs of 1280 × 720 under sway (median of %s runs) | %.1f %% of one core, %.2f × the target; sway %.1f %%, %.1f %% together | target: 5 %% of one core for the saver |\n",
        runs, saver, saver / 5, sway, saver + sway }'
