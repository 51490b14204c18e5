#!/usr/bin/env bash
# Runs every benchmark under Wine and prints each figure beside its target. Never part of the
# test command. BENCH_MINUTES sets the length of the memory run (default 10).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" >/dev/null
"$root/scripts/build.sh" win32 >/dev/null
bin="$root/build/win32/bench"
out="$root/out/win32"
minutes=${BENCH_MINUTES:-10}

source "$root/scripts/wine-session.sh"
run="$root/build/bench-run"
cleanup() {
  if [ -n "${wrk_pid:-}" ]; then kill "$wrk_pid" 2>/dev/null || true; fi
  wine_session_stop
}
trap cleanup EXIT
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

echo "== action latency"
rm -rf "$run" && mkdir -p "$run/Lang"
cp "$out/Quorlin.exe" "$run/" && cp "$root/Lang/"*.lng "$run/Lang/"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
# English, no close question; the watcher and the playlist auto-save (every minute) on; the
# web remote on a free port for the load below.
cat > "$run/Quorlin.ini" <<INI
[Main]
WinAmpPath=$(winepath -w "$run")\\
Lang=
WarningOnClose=False
AutoSavePls=True
[Hot Info]
ShowWinampStatus=True
ShowInfoOnPlay=True
[RemoteControl]
Enabled=True
ListenPort=$port
[Timer]
AutoSavePlsTime=1
INI
(cd "$run" && wine "$run/Quorlin.exe" 2>>"$WINEPREFIX/wine-stderr.log" &)
(wine "$bin/bench_relay.exe" 2>>"$WINEPREFIX/wine-stderr.log" &)
sleep 3
w "$bin/bench_latency.exe" "${BENCH_ACTIONS:-1000}"

echo "== memory ($minutes minutes of watcher, auto-save and web load)"
# Wine leaves GetProcessMemoryInfo's private bytes and the handle count at 0, so the figures
# come from Linux: the private (anonymous and dirty) memory of the process that runs the
# program, and its open descriptors. A Win32 program doing nothing (the relay) is the baseline:
# Wine's own share of every process.
pid_of() { pgrep -f "$1" | head -1; }
private_kb() { awk '/^Private_(Clean|Dirty):/ {sum += $2} END {print sum + 0}' "/proc/$1/smaps_rollup"; }
descriptors() { find "/proc/$1/fd" -mindepth 1 -maxdepth 1 | wc -l; }
quorlin_pid=$(pid_of "bench-run/Quorlin.exe")
relay_pid=$(pid_of "bench_relay.exe")
q_private=$(private_kb "$quorlin_pid"); q_fds=$(descriptors "$quorlin_pid")
r_private=$(private_kb "$relay_pid")
if command -v wrk >/dev/null; then
  wrk -t1 -c4 -d"$((minutes * 60 + 1))s" "http://127.0.0.1:$port/" >/dev/null 2>&1 &
  wrk_pid=$!
fi
# The player plays meanwhile, so the watcher and auto-save have work.
cp "$out/testplayer.exe" "$run/Winamp.exe"
(cd "$run" && wine Winamp.exe 2>>"$WINEPREFIX/wine-stderr.log" &)
sleep "$((minutes * 60))"
q2_private=$(private_kb "$quorlin_pid"); q2_fds=$(descriptors "$quorlin_pid")
echo "memory: Quorlin.exe private $q_private KB after start, $q2_private KB after $minutes min;" \
  "descriptors $q_fds -> $q2_fds"
echo "memory: the relay, a Win32 program doing nothing: $r_private KB private (Wine's own share)"
beyond=$((q2_private - r_private))
echo "memory: Quorlin.exe beyond the relay: $beyond KB (target <= 5120 KB and flat) -> $( \
  [ "$beyond" -le 5120 ] && [ "$q2_private" -le $((q_private + 256)) ] && echo "target met" || echo "target NOT met")"

echo "== web remote"
# Its own session: this one's programs are stopped first.
cleanup
trap - EXIT
"$root/bench/remote.sh"
