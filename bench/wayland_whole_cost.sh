#!/usr/bin/env bash
# One row of script/bench's table: the whole cost of the saver's frames on
# Wayland, its processor time and its compositor's, beside the Wayland peer's
# (bench/wayland_peer.cpp) and its compositor's. The two run at once, each on
# a compositor of its own with one output of 1920 x 1080, so that the
# machine's other work weighs on both alike: sway on its software renderer
# (pixman), or KWin on its software OpenGL (llvmpipe). Time on a processor of
# every thread, over 10 s of each of 5 runs, 3 s after the programs start.
#   bench/wayland_whole_cost.sh sway|kwin VELTRA PEER
set -euo pipefail
compositor=$1 veltra=$2 peer=$3
source "$(dirname "$0")/../tests/wayland/compositor_session.sh"
here=$(cd "$(dirname "$0")" && pwd)

declare -A display compositor_pid program_pid
# start_on NAME: a compositor of its own for NAME; sets display[NAME] and compositor_pid[NAME].
start_on() {
    local name=$1
    case $compositor in
        sway)
            printf 'xwayland disable\noutput HEADLESS-1 mode 1920x1080\n' >"$SESSION_DIR/$name.config"
            chmod 644 "$SESSION_DIR/$name.config"
            start_compositor "$name" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=1 \
                WLR_RENDERER=pixman -- sway -c "$SESSION_DIR/$name.config"
            compositor_socket "$name" wayland-1
            compositor_pid[$name]=$SERVER_PID
            ;;
        kwin)
            # A copy without the file capability that a container refuses, made once.
            [ -e "$SESSION_DIR/kwin_wayland" ] || install -m 755 /usr/bin/kwin_wayland "$SESSION_DIR/kwin_wayland"
            start_compositor "$name" QT_QPA_PLATFORM=offscreen -- bash "$here/../tests/wayland/with_session_bus.sh" \
                "$SESSION_DIR/$name/bus" "$SESSION_DIR/kwin_wayland" --virtual --output-count 1 --width 1920 --height 1080 \
                --socket wayland-1 --no-lockscreen --no-global-shortcuts --no-kactivities
            compositor_socket "$name" wayland-1
            wait_until "KWin did not start" pgrep -P "$SERVER_PID" -x kwin_wayland >/dev/null
            compositor_pid[$name]=$(pgrep -P "$SERVER_PID" -x kwin_wayland)
            ;;
    esac
    display[$name]=$WAYLAND_DISPLAY
    servers+=("$SERVER_PID")
}
# on_processor NAME: nanoseconds on a processor of every thread of the program
# and of its compositor, and the clock's; %.0f, since mawk's %d stops at 2^31.
on_processor() {
    cat /proc/"${program_pid[$1]}"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f ", s }'
    cat /proc/"${compositor_pid[$1]}"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f ", s }'
    date +%s%N
}
# shares_between BEFORE AFTER: "program compositor", percent of one core of each between the two.
shares_between() {
    awk -v before="$1" -v after="$2" 'BEGIN {
        split(before, b, " "); split(after, a, " "); t = a[3] - b[3]
        printf "%.2f %.2f\n", 100 * (a[1] - b[1]) / t, 100 * (a[2] - b[2]) / t }'
}
median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

servers=()
start_on saver
start_on peer
# The harness ends one server by itself; the other goes here.
# Under errexit a server already gone would end the trap before end_session.
trap 'kill "${servers[@]}" 2>/dev/null || true; wait "${servers[@]}" 2>/dev/null || true; end_session' EXIT
rm -f "$XDG_CONFIG_HOME/VELTRA.INI"  # Speed 10, the default
runs=${RUNS:-5}
for run in $(seq $runs); do
    WAYLAND_DISPLAY=${display[saver]} "$veltra" /s >/dev/null 2>&1 &
    program_pid[saver]=$!
    WAYLAND_DISPLAY=${display[peer]} "$peer" >/dev/null 2>&1 &
    program_pid[peer]=$!
    sleep 3
    saver_before=$(on_processor saver)
    peer_before=$(on_processor peer)
    sleep 10
    saver_after=$(on_processor saver)
    peer_after=$(on_processor peer)
    kill "${program_pid[saver]}" "${program_pid[peer]}"
    wait "${program_pid[saver]}" "${program_pid[peer]}" 2>/dev/null || true
    shares_between "$saver_before" "$saver_after" >"$SESSION_DIR/whole_saver.$run"
    shares_between "$peer_before" "$peer_after" >"$SESSION_DIR/whole_peer.$run"
done
shares() {
    for column in 1 2; do cat "$SESSION_DIR"/whole_$1.* | awk -v c=$column '{ print $c }' | median; done
    cat "$SESSION_DIR"/whole_$1.* | awk '{ print $1 + $2 }' | median
}
ratio=$(for run in $(seq $runs); do
    paste "$SESSION_DIR/whole_saver.$run" "$SESSION_DIR/whole_peer.$run" | awk '{ printf "%.2f\n", ($1 + $2) / ($3 + $4) }'
done | median)
read -r -d '' saver_program saver_compositor saver_total < <(shares saver) || true
read -r -d '' peer_program peer_compositor peer_total < <(shares peer) || true
case $compositor in
    sway) name="sway, software renderer (pixman)" ;;
    kwin) name="KWin, software OpenGL (llvmpipe)" ;;
esac
printf '| Processor use on Wayland with the compositor'"'"'s, Speed 10, 1920 × 1080, %s (median of %s runs of 10 s, each beside the peer) | %.1f %% of one core (program %.1f %%, compositor %.1f %%), %.2f × the peer | the peer, a plain wl_shm client drawing the same 60 lines a frame, committing at frame callbacks: %.1f %% (program %.1f %%, compositor %.1f %%); target 1.0 × the peer |\n' \
    "$name" "$runs" "$saver_total" "$saver_program" "$saver_compositor" "$ratio" \
    "$peer_total" "$peer_program" "$peer_compositor"
