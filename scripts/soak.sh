#!/usr/bin/env bash
# The long soak: the real Quorlin.exe under mixed load (web remote, hotkeys, timers, the watcher
# and the playlist auto-save) for QUORLIN_SOAK_MINUTES minutes, 30 by default; then its handle
# count and private memory against those after the warm-up. Not part of scripts/test.sh.
# Installs and builds what it needs, runs under its own Xvfb and the project's Wine prefix.
# Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" win32

minutes=${QUORLIN_SOAK_MINUTES:-30}
export QUORLIN_SOAK_MINUTES=$minutes
# The Wine wrapper ends a test program after 170 s unless told otherwise: give the soak its
# length, its warm-up's pause and the start and end, with ten minutes to spare.
limit=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 + 600 }')
export QUORLIN_WINE_TIMEOUT=$limit

echo "== soak, $minutes min"
source "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start xvfb
ctest --no-tests=error --test-dir "$root/build/win32" -L slow --timeout "$((limit + 30))" --verbose "$@"
