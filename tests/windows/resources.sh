#!/usr/bin/env bash
# What Windows reads from veltra.scr's resources: string 1, the name that its
# screen-saver settings list; the description with the "SCRNSAVE : " mark; the
# six images of the icon group MAINICON in their order.
source "$(dirname "$0")/wine_session.sh"
probe="$SESSION_DIR/resource_probe.exe"
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -static -o "$probe" \
    "$here/resource_probe.cpp" -lversion || fail "resource_probe did not build"

# Wine's C run time ends its lines with CR LF.
read_resources() { "$WINE" "$probe" "$("$WINE" winepath -w "$VELTRA_SCR" 2>/dev/null)" | tr -d '\r'; }
resources=$(read_resources) || fail "resource_probe failed: $resources"
expected="string 1: Veltra Screen Saver
description: SCRNSAVE : Veltra Screen Saver
icon: 32x32, 4 bits
icon: 16x16, 4 bits
icon: 48x48, 4 bits
icon: 32x32, 8 bits
icon: 48x48, 8 bits
icon: 16x16, 8 bits"
[ "$resources" = "$expected" ] || fail "veltra.scr's resources read:
$resources"
