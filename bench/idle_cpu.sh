#!/usr/bin/env bash
# Idle cost of the background workers: Quorlin.exe beside the substitute player under Wine
# (private Xvfb and prefix), once with the status watcher, info-on-play and the playlist
# auto-save off (the baseline) and once with all of them on, nobody touching anything.
# Prints the CPU time each process used per second of wall time, and the difference the
# workers make. Usage: bench/idle_cpu.sh [seconds per run, default 30]
# bench/run.sh runs it inside its own Wine session (QUORLIN_BENCH_IN_SESSION=1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
source "$root/scripts/wine-session.sh"
if [ -z "${QUORLIN_BENCH_IN_SESSION:-}" ]; then
  "$root/scripts/setup.sh" >/dev/null
  "$root/scripts/build.sh" win32 >/dev/null
  trap wine_session_stop EXIT
  wine_session_start xvfb
fi

ticks=$(getconf CLK_TCK)
# CPU time (user + system) of a process so far, in clock ticks.
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The Wine server of this prefix: its working folder is named after the prefix's device and inode.
wineserver_pid() {
  local dir pid
  dir=server-$(printf %x "$(stat -c %d "$WINEPREFIX")")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
  for pid in $(pgrep -u "$(id -u)" wineserver); do
    case $(readlink "/proc/$pid/cwd") in */"$dir") echo "$pid"; return ;; esac
  done
}
# The program a `timeout` started: its only child.
child_of() { local c; for _ in $(seq 50); do c=$(pgrep -P "$1" | head -1) && [ -n "$c" ] && { echo "$c"; return; }; sleep 0.1; done; }

# Runs one configuration; prints "quorlin player wineserver" in ms of CPU per second.
measure() {
  local on=$1 dir="$root/build/bench-idle/$2"
  rm -rf "$dir" && mkdir -p "$dir"
  cp "$root/out/win32/Quorlin.exe" "$dir/"
  cp "$root/out/win32/testplayer.exe" "$dir/Winamp.exe"
  printf '[Main]\r\nLang=\r\nAutoSavePls=%s\r\n[Hot Info]\r\nShowWinampStatus=%s\r\nShowInfoOnPlay=%s\r\n[Timer]\r\nAutoSavePlsTime=1\r\n' \
    "$on" "$on" "$on" >"$dir/Quorlin.ini"
  cd "$dir"
  timeout $((seconds + 60)) wine "$dir/Winamp.exe" 2>>"$WINEPREFIX/wine-stderr.log" &
  local playerRun=$!
  sleep 1
  timeout $((seconds + 60)) wine "$dir/Quorlin.exe" 2>>"$WINEPREFIX/wine-stderr.log" &
  local quorlinRun=$!
  sleep 3  # start-up done, the first save made
  local player quorlin
  player=$(child_of $playerRun); quorlin=$(child_of $quorlinRun)
  grep -q Quorlin.exe "/proc/$quorlin/cmdline" || { echo "Quorlin.exe is not process $quorlin" >&2; exit 1; }
  local server; server=$(wineserver_pid)
  local q0 p0 s0 q1 p1 s1
  q0=$(cpu $quorlin); p0=$(cpu $player); s0=$(cpu "$server")
  sleep "$seconds"
  q1=$(cpu $quorlin); p1=$(cpu $player); s1=$(cpu "$server")
  kill "$quorlin" "$player" 2>/dev/null || true
  wait "$quorlinRun" "$playerRun" 2>/dev/null || true
  awk -v q=$((q1 - q0)) -v p=$((p1 - p0)) -v s=$((s1 - s0)) -v t="$ticks" -v n="$seconds" \
    'BEGIN { f = 1000 / t / n; printf "%.2f %.2f %.2f\n", q * f, p * f, s * f }'
}

echo "idle CPU over ${seconds} s per run, in ms of CPU per second (clock tick $((1000 / ticks)) ms)"
read -r bq bp bs < <(measure False off)
read -r wq wp ws < <(measure True on)
printf '%-34s %10s %10s %12s\n' "" Quorlin player wineserver
printf '%-34s %10s %10s %12s\n' "workers off (baseline)" "$bq" "$bp" "$bs"
printf '%-34s %10s %10s %12s\n' "watcher, info-on-play, auto-save" "$wq" "$wp" "$ws"
awk -v bq="$bq" -v wq="$wq" -v bp="$bp" -v wp="$wp" -v bs="$bs" -v ws="$ws" 'BEGIN {
  printf "%-34s %+10.2f %+10.2f %+12.2f\n", "cost of the workers", wq - bq, wp - bp, ws - bs
  if (bq > 0) printf "Quorlin with the workers: %.2f ms/s, %.1f times the baseline\n", wq, wq / bq
  else printf "Quorlin with the workers: %.2f ms/s; the baseline rounds to 0\n", wq
}'
