# Sourced by the scripts: the private 32-bit Wine prefix, display and quiet settings.
QUORLIN_ROOT=${QUORLIN_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export WINEARCH=win32
export WINEPREFIX=${QUORLIN_WINEPREFIX:-$QUORLIN_ROOT/build/wineprefix}
export WINEDEBUG=-all
# No Mono/Gecko installers, and no menu entries written into the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
