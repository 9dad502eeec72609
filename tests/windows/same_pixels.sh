#!/usr/bin/env bash
# The Windows program and the Linux program draw the same pixels for the same
# settings and screen size: the still solid after any number of frames, and
# the first frame of a solid turned about both axes, where lines of every
# slope meet GDI's rule for a pixel halfway between two. A Speed of a minute
# holds the first frame on the screen.
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/saver_pictures.sh"
start_xvfb 801x599

cases=(
    "dx=0 dy=0 dt1=0 dt2=0"
    "dx=0 dy=0 dt1=37 dt2=23 Speed=60000"
    "dx=0 dy=0 dt1=101 dt2=205 Speed=60000"
)
for settings in "${cases[@]}"; do
    # shellcheck disable=SC2086 # one word a setting
    use_settings $settings
    linux_picture "$SESSION_DIR/linux.png"
    windows_picture "$SESSION_DIR/windows.png"
    differing=$(compare -metric AE "$SESSION_DIR/linux.png" "$SESSION_DIR/windows.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "with $settings, $differing pixels differ between the two programs"
done
