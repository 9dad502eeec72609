#!/usr/bin/env bash
# The unit tests of the Windows host (windows/*_test.cpp, built into
# build-windows/windows_test.exe) under Wine. They open no window, so they
# run without an X server.
source "$(dirname "$0")/wine_session.sh"
if [ ! -f "$WINDOWS_TEST" ]; then
    echo "SKIP: no Windows unit tests at '$WINDOWS_TEST'; script/setup --tests builds them"
    exit 77
fi
unset DISPLAY
"$WINE" "$WINDOWS_TEST" || fail "the Windows unit tests failed"
