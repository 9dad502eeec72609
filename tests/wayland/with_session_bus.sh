#!/usr/bin/env bash
# Runs a command beside a session bus of its own, as a desktop session does,
# and writes the bus's address to FILE once the bus is there. Ending this
# script ends the command and the bus.
#
#   with_session_bus.sh FILE COMMAND ARGS...
set -euo pipefail
file=$1
shift
exec 3< <(dbus-daemon --session --nofork --nopidfile --print-address=1)
bus=$!
read -r address <&3
export DBUS_SESSION_BUS_ADDRESS=$address
"$@" &
command=$!
trap 'kill "$command" "$bus" 2>/dev/null; wait' TERM INT EXIT
echo "$address" >"$file"
wait "$command"
