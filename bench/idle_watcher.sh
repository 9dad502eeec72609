#!/usr/bin/env bash
# Rows of script/bench's table: what the watcher (`veltra --idle 600`) costs
# while it waits, in a private Xvfb with a session bus of its own, where it
# serves org.freedesktop.ScreenSaver. Over a minute in which the session is in
# use (a key and a pointer movement every second) and over a minute with no
# input: processor time (user plus system, from /proc), how often its threads
# were woken (their context switches), and its resident memory.
#   bench/idle_watcher.sh VELTRA
set -euo pipefail
export VELTRA=$1
source "$(dirname "$0")/../tests/xvfb_session.sh"
source "$(dirname "$0")/../tests/veltra_process.sh"
source "$(dirname "$0")/../tests/idle/idle_session.sh"

ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
# The context switches of all the process's threads: one at least each time it sleeps and is woken.
switches() {
    cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'
}
kib() {
    awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"
}

start_xvfb 1920x1080
start_session_bus
start_veltra --idle 600
wait_until "the watcher did not serve org.freedesktop.ScreenSaver" bus_name_owned org.freedesktop.ScreenSaver
sleep 2
hz=$(getconf CLK_TCK)

# measure WHAT SECONDS [COMMAND]: one row, COMMAND run once a second meanwhile.
measure() {
    local what=$1 seconds=$2 from_ticks from_switches i
    shift 2
    from_ticks=$(ticks "$VELTRA_PID") from_switches=$(switches "$VELTRA_PID")
    for ((i = 0; i < seconds; i++)); do
        [ $# -eq 0 ] || "$@"
        sleep 1
    done
    awk -v t="$(($(ticks "$VELTRA_PID") - from_ticks))" -v w="$(($(switches "$VELTRA_PID") - from_switches))" \
        -v hz="$hz" -v s="$seconds" -v what="$what" 'BEGIN {
        printf "| The watcher'"'"'s processor use over %d s %s | %.2f %% of one core (%d ticks of 1/%d s), woken %d times | target: 0.0 %%, woken only when the session turns idle or busy again |\n",
            s, what, 100 * t / hz / s, t, hz, w }'
}

active() {
    xdotool key shift mousemove_relative 1 1
}
measure "with the session in use (a key and a movement each second)" 60 active
measure "with no input, waiting for the idle time" 60
mib() {
    awk -v k="$(kib "$VELTRA_PID" "$1")" 'BEGIN { print k / 1024 }'
}
printf '| The watcher'"'"'s resident memory while waiting | %.1f MiB (%.1f MiB of it its own, the rest pages of shared libraries), %.1f MiB at its peak | the saver'"'"'s own peak, for comparison, in its row below |\n' \
    "$(mib VmRSS)" "$(mib RssAnon)" "$(mib VmHWM)"
