#!/usr/bin/env bash
# The desktops' own inhibitors hold the watcher's saver back: GNOME's session
# manager, KDE's power management and Xfce's power manager, each a mock on the
# test's session bus that says it is inhibited. Once it says it no longer is,
# and signals the change, the saver comes after the idle time.
source "$(dirname "$0")/../xvfb_session.sh"
source "$(dirname "$0")/../veltra_process.sh"
source "$(dirname "$0")/idle_session.sh"
source "$(dirname "$0")/x11_watcher.sh"

start_xvfb 640x480
start_session_bus

mock() {
    gdbus call --session -d "$name" -o "$path" -m "org.freedesktop.DBus.Mock.$1" "${@:2}" >/dev/null
}

answers() {
    mock AddMethod "$interface" "$query" "$in" b "ret = $1"
}

# holds_back NAME PATH INTERFACE QUERY QUERY'S_SIGNATURE SIGNAL SIGNAL'S_SIGNATURE SIGNAL'S_ARGUMENTS
holds_back() {
    local name=$1 path=$2 interface=$3 query=$4 in=$5 signal=$6 signature=$7 arguments=$8 mock_pid
    /usr/bin/python3 -m dbusmock "$name" "$path" "$interface" >"$SESSION_DIR/mock.log" 2>&1 &
    mock_pid=$!
    wait_until "the mock of $name did not start" bus_name_owned "$name"
    answers True

    xdotool key shift
    wait_until "the X server's idle time did not pass 7 s" idle_for_ms 7000
    no_saver_window || fail "a saver started while $name said it was inhibited"

    answers False
    mock EmitSignal "$interface" "$signal" "$signature" "$arguments"
    wait_until "no saver came once $name was no longer inhibited" saver_window
    xdotool key x
    wait_until "the saver did not end on a key" no_saver_window
    kill "$mock_pid"
    wait "$mock_pid" || true
}

start_veltra --idle 3
holds_back org.gnome.SessionManager /org/gnome/SessionManager org.gnome.SessionManager IsInhibited u \
    InhibitorRemoved o "[<objectpath '/org/gnome/SessionManager/Inhibitor1'>]"
holds_back org.kde.Solid.PowerManagement.PolicyAgent /org/kde/Solid/PowerManagement/PolicyAgent \
    org.kde.Solid.PowerManagement.PolicyAgent HasInhibition u InhibitionsChanged 'a(ss)as' "[<@a(ss) []>, <@as []>]"
holds_back org.freedesktop.PowerManagement /org/freedesktop/PowerManagement/Inhibit \
    org.freedesktop.PowerManagement.Inhibit HasInhibit '' HasInhibitChanged b "[<false>]"
