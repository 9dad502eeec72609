#!/usr/bin/env bash
# Makes the Wine prefix that the Windows tests share, afresh: a new prefix
# takes seconds to make, so a test run makes one, not one per test. Its fonts
# answer to the settings dialog's face "ＭＳ ゴシック" with IPAGothic, and so
# to "MS UI Gothic", the face that Wine's message boxes fall back to for
# Japanese, so that the screenshots show Japanese text as Windows would.
#
#   make_wine_prefix.sh PREFIX-DIRECTORY
set -euo pipefail
source "$(dirname "$0")/wine.sh"
prefix=$1

rm -rf "$prefix"
export WINEPREFIX=$prefix
# Making a prefix needs no X server.
unset DISPLAY
"$WINE" wineboot -i >/dev/null 2>&1 || { echo "wineboot could not make $prefix" >&2; exit 1; }

# regedit reads a .reg file in UTF-16, which carries the face's name whatever
# the locale of this shell.
reg=$prefix/dialog-face.reg
printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"ＭＳ ゴシック"="IPAGothic"\r\n"MS UI Gothic"="IPAGothic"\r\n' |
    iconv -f UTF-8 -t UTF-16 >"$reg"
"$WINE" regedit /S "$("$WINE" winepath -w "$reg" 2>/dev/null)"
# Waits until the server has written the registry to the prefix and ended.
"$WINESERVER" -w
grep -q 'Replacements' "$prefix/user.reg" || { echo "the font replacement did not reach the registry" >&2; exit 1; }
