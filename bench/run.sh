#!/usr/bin/env bash
# Runs every benchmark under Wine and prints each figure beside its target. Never part of the
# test command. BENCH_MINUTES sets the length of the memory run (default 10), BENCH_STARTUP_BASE
# the earlier commit the start-up is compared with (default d811699), BENCH_KEYS the key presses
# of each path of the key latency (default 300).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" >/dev/null
"$root/scripts/build.sh" win32 >/dev/null
bin="$root/build/win32/bench"
out="$root/out/win32"
minutes=${BENCH_MINUTES:-10}

source "$root/scripts/wine-session.sh"
source "$root/bench/quorlin-run.sh"
run="$root/build/bench-run"
trap wine_session_stop EXIT
wine_session_start xvfb
w() { timeout "${BENCH_TIMEOUT:-120}" wine "$@" 2>>"$WINEPREFIX/wine-stderr.log"; }

echo "== footprint"
size_line() {  # name, file, limit in bytes
  if [ -f "$2" ]; then
    local size; size=$(stat -c %s "$2")
    printf "footprint: %-12s %8d bytes (target <= %d) -> %s\n" "$1" "$size" "$3" \
      "$([ "$size" -le "$3" ] && echo "target met" || echo "target NOT met")"
  else
    printf "footprint: %-12s not built\n" "$1"
  fi
}
size_line Quorlin.exe "$out/Quorlin.exe" 614400
size_line QLHook.dll "$out/QLHook.dll" 14848
size_line gen_qll.dll "$out/gen_qll.dll" 102400

echo "== hook cost"
w "$bin/bench_hook_cost.exe"

# Before the latency run starts its Quorlin.exe: one instance at a time.
echo "== idle cost"
QUORLIN_BENCH_IN_SESSION=1 "$root/bench/idle_cpu.sh" "${BENCH_IDLE_SECONDS:-30}"

echo "== start-up (against ${BENCH_STARTUP_BASE:-d811699})"
QUORLIN_BENCH_IN_SESSION=1 "$root/bench/startup.sh" "${BENCH_STARTUP_BASE:-d811699}"

echo "== key latency (hook and system hotkey, each against a process that sends directly)"
keys="$root/build/bench-keys"
rm -rf "$keys" && mkdir -p "$keys" && cp "$out/Quorlin.exe" "$keys/"
w "$bin/bench_key_latency.exe" "$(winepath -w "$keys")" "$(winepath -w "$bin/bench_relay.exe")" "${BENCH_KEYS:-300}"

echo "== action latency"
QUORLIN_BENCH_IN_SESSION=1 "$root/bench/action_latency.sh"

echo "== memory ($minutes minutes of watcher, auto-save and web load)"
port=$(free_port)
quorlin_run_start "$run" "$port"
QUORLIN_BENCH_IN_SESSION=1 BENCH_RUN_DIR="$run" BENCH_PORT="$port" "$root/bench/memory.sh"

echo "== web remote"
# Its own session: this one's programs are stopped first.
wine_session_stop
trap - EXIT
"$root/bench/remote.sh"
"$root/bench/phone.sh"
