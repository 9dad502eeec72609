#!/usr/bin/env bash
# --help and --version print their answer on standard output and end with exit
# code 0, before anything else: no window system, no window, no lock, even
# while another instance holds it. An answer that cannot be written ends with
# exit code 1 and says so.
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/veltra_process.sh"
start_xvfb 640x480

# answers QUESTION PATTERN: the program answers with a first line that the
# extended regular expression matches whole, nothing on standard error, and
# exit code 0.
answers() {
    local code=0
    timeout 10 "$VELTRA" "$1" >"$SESSION_DIR/out" 2>"$SESSION_DIR/err" || code=$?
    [ "$code" -eq 0 ] || fail "'$1' ended with $code: $(cat "$SESSION_DIR/err")"
    head -n 1 "$SESSION_DIR/out" | grep -Eqx "$2" || fail "'$1' printed: $(cat "$SESSION_DIR/out")"
    [ ! -s "$SESSION_DIR/err" ] || fail "'$1' wrote to standard error: $(cat "$SESSION_DIR/err")"
}

usage='Usage: veltra .*'
version='veltra \(Veltra Screen Saver\) [0-9]+\.[0-9]+'

answers --help "$usage"
answers --version "$version"
[ ! -e "$XDG_RUNTIME_DIR/veltra.lock" ] || fail "an answer took the one-instance lock"
[ ! -e "$XDG_CONFIG_HOME/VELTRA.INI" ] || fail "an answer wrote the settings"
# With no window system at all, which a start of either mode would report.
DISPLAY= answers --help "$usage"

# While the saver runs: answered, not refused as a second start, and no
# second window.
start_veltra /s
wait_for_window MainForm >/dev/null
answers --help "$usage"
answers --version "$version"
[ "$(xdotool search --onlyvisible --name . 2>/dev/null | wc -l)" -eq 1 ] ||
    fail "an answer opened a window beside the saver"
xdotool key space
expect_exit 0 "after a key"

code=0
"$VELTRA" --help >/dev/full 2>"$SESSION_DIR/err" || code=$?
[ "$code" -eq 1 ] || fail "an answer that could not be written ended with $code"
grep -q "could not be written" "$SESSION_DIR/err" || fail "no word of the failed write: $(cat "$SESSION_DIR/err")"
