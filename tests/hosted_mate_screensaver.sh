#!/usr/bin/env bash
# mate-screensaver with the installed entry as its only theme: activated, it runs
# the installed program, which shows the solid and still shows it turning ten
# seconds later; deactivated, it ends it.
#
# mate-screensaver runs a program only from its compiled-in hack directories, one
# of them /usr/libexec/xscreensaver, where the package puts its link; no setting
# or variable adds another. So the test installs into a private prefix and runs in
# a mount namespace of its own, in which a directory holding a link to that
# prefix's libexec/xscreensaver/veltra stands in for /usr/libexec/xscreensaver,
# and on a session bus of its own. The system itself stays as it was.
if [ "${1:-}" != --in-namespace ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
    exec unshare "${as_root[@]}" --mount --propagation private -- \
        dbus-run-session -- bash "$0" --in-namespace
fi
session_bus=$DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/xvfb_session.sh"
export DBUS_SESSION_BUS_ADDRESS=$session_bus  # the harness switches it off
source "$(dirname "$0")/host_session.sh"
start_xvfb 800x600

prefix="$SESSION_DIR/prefix"
# The program lands at the top of the build tree, where cmake --install reads.
# Everything is in the default component; named, it makes cmake write its list of
# the files beside, not over, the install_manifest.txt of a real install.
cmake --install "$(dirname "$VELTRA")" --prefix "$prefix" --component Unspecified \
    >"$SESSION_DIR/install.log"
# mate-screensaver lists every entry of the Screensaver category: one of ours only.
entries=$(grep -rl '^Categories=.*Screensaver;' "$prefix/share/applications")
[ "$entries" = "$prefix/share/applications/screensavers/veltra.desktop" ] ||
    fail "the entries for mate-screensaver's list: $entries"
mkdir "$SESSION_DIR/hacks"
ln -s "$prefix/libexec/xscreensaver/veltra" "$SESSION_DIR/hacks/veltra"
mount --bind "$SESSION_DIR/hacks" /usr/libexec/xscreensaver

# As in a MATE session with the prefix installed; no accessibility bus, which
# would outlive the test.
export HOME="$SESSION_DIR/home" XDG_CURRENT_DESKTOP=MATE NO_AT_BRIDGE=1
export XDG_DATA_DIRS="$prefix/share:/usr/share" PATH="$prefix/bin:$PATH"
mkdir "$HOME"
# The bus started before the session's directories were made: its services,
# dconf among them, are told of them here.
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR XDG_DATA_DIRS
gsettings set org.mate.screensaver mode single
gsettings set org.mate.screensaver themes "['screensavers-veltra']"
gsettings set org.mate.screensaver lock-enabled false

mate-screensaver >"$SESSION_DIR/mate-screensaver.log" 2>&1 &
MATE_PID=$!

mate_answers() {
    mate-screensaver-command --query >/dev/null 2>&1
}

hosted_veltra() {
    pgrep -P "$MATE_PID" -x veltra
}

no_hosted_veltra() {
    ! hosted_veltra >/dev/null
}

some_solid() {
    screenshot "$SESSION_DIR/shot.png"
    [ "$(solid_pixels "$SESSION_DIR/shot.png")" -gt 100 ]
}

wait_until "mate-screensaver did not start" mate_answers
mate-screensaver-command --activate >/dev/null
wait_until "mate-screensaver started no Veltra" hosted_veltra >/dev/null
started=$(hosted_veltra)
program=$(readlink "/proc/$started/exe")
[ "$program" = "$prefix/bin/veltra" ] || fail "mate-screensaver ran $program, not the installed program"
wait_until "no solid on the screen after activation" some_solid
expect_no_window_of_its_own "under mate-screensaver"

sleep 10
expect_solid_moving "ten seconds after activation"
[ "$(hosted_veltra)" = "$started" ] || fail "mate-screensaver restarted Veltra"
[[ "$(mate-screensaver-command --query)" == *"is active"* ]] || fail "mate-screensaver is no longer active"

mate-screensaver-command --deactivate >/dev/null
wait_until "Veltra outlived the deactivation" no_hosted_veltra
