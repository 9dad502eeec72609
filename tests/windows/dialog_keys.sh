#!/usr/bin/env bash
# The dialog's keys: Tab runs from cancel to OK and down the bars; on a
# focused bar the arrows step by one, Home and End go to its ends and Page Down
# steps by one too; Escape and Enter on a bar press nothing; Enter on the
# focused OK stores the six settings shown, keeping every other line of the
# file, and ends with exit code 0.
source "$(dirname "$0")/wine_session.sh"
start_xvfb 640x480
ini="$APPDATA_DIR/VELTRA.INI"
mkdir -p "$APPDATA_DIR"
original=$(printf '; kept\r\n[Other]\r\ndx=77\r\n[VELTRA]\r\nSpeed=7\r\n')
expected=$(printf '; kept\r\n[Other]\r\ndx=77\r\n[VELTRA]\r\nSpeed=50\r\nInterval=5\r\ndx=9\r\ndy=2\r\ndt1=3\r\ndt2=1\r\n')

# One run of the dialog through the keys; on the first thing that goes wrong it
# says what in $why and returns 1.
keys_through_the_dialog() {
    printf '%s' "$original" >"$ini"
    start_scr /c
    local dialog
    dialog=$(wait_for_window Veltra)
    # Keys go to the window under the pointer: a blank spot of the dialog.
    xdotool mousemove --window "$dialog" 115 300
    # Wine drops keys that reach a window it is still making its foreground
    # one: the keys wait until the dialog is drawn.
    wait_for_shot "the dialog shows no text" "$SESSION_DIR/dialog.png" shows_text "$dialog"
    xdotool key Escape
    xdotool key Tab Tab End Left          # Bardx: 10, then 9
    xdotool key Tab Return Home Right Next  # Bardy: 0, 1, 2
    xdotool key Tab Tab Tab End           # BarSpeed: 50
    xdotool key Tab Home                  # BarColor: 5
    sleep 0.3
    why="veltra ended after Escape and Enter on a bar"
    veltra_ended && return 1
    why="a key wrote the settings file"
    [ "$(cat "$ini")" = "$original" ] || return 1

    xdotool key Tab Tab Return            # past cancel to OK, pressed
    local deadline=$((SECONDS + 10)) code=0
    why="veltra still runs after Enter on OK"
    until veltra_ended; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
    wait "$VELTRA_PID" || code=$?
    why="veltra ended with $code after Enter on OK"
    [ "$code" -eq 0 ] || return 1
    why="the settings file reads: $(cat -A "$ini")"
    [ "$(cat "$ini")" = "$expected" ]
}

keys_through_the_dialog || fail "$why"
