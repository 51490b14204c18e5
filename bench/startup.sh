#!/usr/bin/env bash
# Start-up time of Quorlin.exe against the same program built from an earlier commit, both
# under Wine in one session (private Xvfb and prefix): process start to the main window, the
# tray icon and the keyboard hook ready, alternating the two programs.
# Usage: bench/startup.sh [BASE_REV]   (default d811699); BENCH_STARTUP_RUNS runs of each
# (default 20, after two warm-up runs each). bench/run.sh runs it inside its own Wine session
# (QUORLIN_BENCH_IN_SESSION=1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
base_rev=${1:-d811699}
runs=${BENCH_STARTUP_RUNS:-20}
rev=$(git -C "$root" rev-parse --verify "$base_rev^{commit}")

if [ -z "${QUORLIN_BENCH_IN_SESSION:-}" ]; then
  "$root/scripts/setup.sh" >/dev/null
  "$root/scripts/build.sh" win32 >/dev/null
fi
cmake --build "$root/build/win32" -j2 --target startup_probe >/dev/null

# The base program, built from a copy of its tree (git archive: nothing is registered in the
# repository, and the copy can be deleted with build/). Kept between runs, one per revision.
base_src="$root/build/startup-base/$rev"
if [ ! -f "$base_src/out/win32/Quorlin.exe" ]; then
  echo "building Quorlin.exe at ${rev:0:7} in $base_src"
  rm -rf "$base_src" && mkdir -p "$base_src"
  git -C "$root" archive "$rev" | tar -x -C "$base_src"
  cmake -S "$base_src" -B "$base_src/build/win32" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$base_src/cmake/mingw-i686.cmake" >/dev/null
  cmake --build "$base_src/build/win32" -j2 --target quorlin >/dev/null
fi

# Each program in a folder of its own, with the same settings: English, no close question,
# the workers off (nothing for them to do without a player) and the web remote listening.
prepare() {  # folder, program
  rm -rf "$1" && mkdir -p "$1/Lang"
  cp "$2" "$1/Quorlin.exe" && cp "$root/Lang/"*.lng "$1/Lang/"
  printf '[Main]\r\nLang=\r\nWarningOnClose=False\r\nAutoSavePls=False\r\n[Hot Info]\r\nShowWinampStatus=False\r\nShowInfoOnPlay=False\r\n[RemoteControl]\r\nEnabled=True\r\nListenPort=%s\r\n' \
    "$3" >"$1/Quorlin.ini"
}
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
run="$root/build/bench-startup"
prepare "$run/current" "$root/out/win32/Quorlin.exe" "$port"
prepare "$run/base" "$base_src/out/win32/Quorlin.exe" "$port"

source "$root/scripts/wine-session.sh"
if [ -z "${QUORLIN_BENCH_IN_SESSION:-}" ]; then
  trap wine_session_stop EXIT
  wine_session_start xvfb
fi
echo "base: ${rev:0:7} ($(git -C "$root" log -1 --format=%s "$rev" | cut -c1-60))"
echo "current: $(git -C "$root" rev-parse --short HEAD)$(git -C "$root" diff --quiet HEAD -- controller hook wire || echo ' with changes')"
timeout $((runs * 120 + 300)) wine "$root/build/win32/bench/startup_probe.exe" \
  "$(winepath -w "$run/current/Quorlin.exe")" "$(winepath -w "$run/base/Quorlin.exe")" "$runs"

