#!/usr/bin/env bash
# The systemd user unit as systemd reads it, without a word of complaint.
# systemd also checks that the program it starts is there: the check reads a
# copy that starts the built program instead of the installed one.
#
#   systemd_unit_check.sh UNIT INSTALLED_PROGRAM BUILT_PROGRAM
set -euo pipefail
unit=$1 installed=$2 built=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
sed "s|^ExecStart=$installed |ExecStart=$built |" "$unit" >"$work/$(basename "$unit")"
grep -q "^ExecStart=$built " "$work/$(basename "$unit")" || { echo "the unit does not start $installed"; exit 1; }
# The manual page is checked by its own test, once installed.
out=$(XDG_RUNTIME_DIR="$work/runtime" systemd-analyze --user --man=no verify "$work/$(basename "$unit")" 2>&1)
[ -z "$out" ] || { echo "$out"; exit 1; }
