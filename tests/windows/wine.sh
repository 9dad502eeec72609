# Sourced by the Windows tests: where Wine and the Windows program are.
# Debian's wine64 keeps its loader and server off the PATH.
WINE=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEDEBUG=-all
