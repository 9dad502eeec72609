#!/usr/bin/env bash
# `veltra --idle 3` on an X server with a session bus of its own: the saver
# covers the screen after 3 idle seconds, a key ends it and not the watcher,
# the next idle period starts it again; a player's inhibitor holds it back
# until the player ends it or leaves the bus; the watcher ends with its X
# server and leaves no process behind.
source "$(dirname "$0")/../xvfb_session.sh"
source "$(dirname "$0")/../veltra_process.sh"
source "$(dirname "$0")/idle_session.sh"
source "$(dirname "$0")/x11_watcher.sh"

start_xvfb 800x600
start_session_bus
start_veltra --idle 3
wait_until "the watcher did not serve org.freedesktop.ScreenSaver" bus_name_owned org.freedesktop.ScreenSaver

solid_drawn() {
    screenshot "$SESSION_DIR/shot.png"
    [ "$(convert "$SESSION_DIR/shot.png" -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' \
        -format '%[fx:int(mean*w*h)]' info:)" -gt 100 ]
}

now() {
    date +%s.%N
}

# A key, then the saver once the session has been idle for 3 seconds.
saver_after_idle_time() {
    local pressed
    xdotool key shift
    pressed=$(now)
    wait_until "the $1 idle period started no saver" saver_window
    awk -v from="$pressed" -v to="$(now)" 'BEGIN { exit !(to - from >= 2.9) }' ||
        fail "the $1 saver came before the idle time had passed"
    wait_until "the $1 saver draws no solid" solid_drawn
    [ "$(saver_processes | wc -l)" -eq 1 ] || fail "not one saver: $(saver_processes)"
}

end_saver() {
    xdotool key x
    wait_until "the saver did not end on a key" no_saver_window
    expect_running "with the saver it started"
}

# Waits, with input held back, until the session has been idle for twice the
# idle time; no saver may have come.
idle_without_saver() {
    xdotool key shift
    wait_until "the X server's idle time did not pass 7 s" idle_for_ms 7000
    no_saver_window || fail "a saver started $1"
}

for period in first second; do
    saver_after_idle_time $period
    end_saver
done

start_inhibitor
idle_without_saver "while a player held an inhibitor"
# A crashed player: its inhibitor goes with it, and one idle time later the saver comes.
end_inhibitor
wait_until "no saver came once the player had left the bus" saver_window
end_saver

start_inhibitor /ScreenSaver
idle_without_saver "while a player held an inhibitor on /ScreenSaver"
inhibitor_says uninhibit
wait_until "no saver came once the player had ended its inhibitor" saver_window
end_saver
end_inhibitor

# The saver that runs when the X server goes ends with the watcher.
saver_after_idle_time last
kill "$SERVER_PID"
expect_exit 0 "after its X server ended"
