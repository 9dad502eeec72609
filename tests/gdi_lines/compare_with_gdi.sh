#!/usr/bin/env bash
# The canvas draws GDI's pixels: every line delta within +-RANGE (128 unless
# given), drawn by GDI under Wine and by ImageCanvas, covers the same pixels.
# Once with every line on the image, then with lines that leave a small image on
# every side, or start off it, to show that both clip to the same pixels.
#
#   compare_with_gdi.sh path/to/compare_canvas_lines [RANGE]
#
# The probe draws on a memory DC, so Wine needs no X server here.
source "$(dirname "$0")/../xvfb_session.sh"
compare=$1
range=${2:-128}
here=$(dirname "$0")

# Debian's wine64 package keeps its loader off the PATH.
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
[ -x "$wine" ] || fail "no Wine (the Debian package wine64)"
command -v x86_64-w64-mingw32-g++ >/dev/null || fail "no mingw-w64 (g++-mingw-w64-x86-64-posix)"

probe="$SESSION_DIR/gdi_line_probe.exe"
x86_64-w64-mingw32-g++ -std=c++20 -O2 -Wall -Wextra -static -o "$probe" \
    "$here/gdi_line_probe.cpp" -lgdi32 || fail "the probe did not build"

export WINEPREFIX="$SESSION_DIR/wine" WINEDEBUG=-all
unset DISPLAY
"$wine" wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a Wine prefix"

# WIDTH HEIGHT START_X START_Y for each run.
side=$((2 * range + 3))
runs=(
    "$side $((side + 1)) $((range + 1)) $((range + 2))"  # on the image, from odd and even starts
    "41 37 20 17"                                          # from the middle out past every side
    "41 37 -30 50"                                         # from below left, off the image
    "41 37 70 -20"                                         # from above right, off the image
)
status=0
for run in "${runs[@]}"; do
    # shellcheck disable=SC2086 # one run's four numbers
    "$wine" "$probe" $run "$range" | "$compare" || status=1
done
"$wineserver" -k 2>/dev/null || true
[ $status -eq 0 ] || fail "the canvas's lines differ from GDI's"
