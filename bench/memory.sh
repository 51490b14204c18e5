#!/usr/bin/env bash
# Private memory of Quorlin.exe under Wine against a Win32 program doing nothing (the relay,
# Wine's own share of every process): after start, and after BENCH_MINUTES (default 10) of the
# watcher, the playlist auto-save and wrk loading the web remote, with the substitute player
# playing. Then where Quorlin's difference lies, mapping by mapping (each library, and the
# anonymous memory: heaps and thread stacks), and the threads of each.
# Usage: bench/memory.sh. bench/run.sh runs it inside its own Wine session on a Quorlin.exe and
# relay it started (QUORLIN_BENCH_IN_SESSION=1, BENCH_RUN_DIR, BENCH_PORT).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${BENCH_MINUTES:-10}
source "$root/scripts/wine-session.sh"
source "$root/bench/quorlin-run.sh"
wrk_pid=
stop_wrk() { if [ -n "$wrk_pid" ]; then kill "$wrk_pid" 2>/dev/null || true; fi; }
if [ -z "${QUORLIN_BENCH_IN_SESSION:-}" ]; then
  "$root/scripts/setup.sh" >/dev/null
  "$root/scripts/build.sh" win32 >/dev/null
  trap 'stop_wrk; wine_session_stop' EXIT
  wine_session_start xvfb
else
  trap stop_wrk EXIT
fi
run=${BENCH_RUN_DIR:-$root/build/bench-memory}
port=${BENCH_PORT:-}
if [ -z "$port" ]; then
  port=$(free_port)
  quorlin_run_start "$run" "$port"
fi

# Wine leaves GetProcessMemoryInfo's private bytes and the handle count at 0, so the figures
# come from Linux: the private (anonymous and dirty) memory of the process that runs the
# program, and its open descriptors.
# The process of this Wine prefix whose command line holds $1 (other sessions may run the same
# programs on the machine).
pid_of() {
  local p
  for p in $(pgrep -f "$1"); do
    if tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      echo "$p"
      return
    fi
  done
}
private_kb() { awk '/^Private_(Clean|Dirty):/ {sum += $2} END {print sum + 0}' "/proc/$1/smaps_rollup"; }
descriptors() { find "/proc/$1/fd" -mindepth 1 -maxdepth 1 | wc -l; }
# "name KB" for each mapping name of a process: a file's base name, [heap], [stack], or
# [anon] for the anonymous mappings without a name (Wine's heaps, thread stacks, copied images).
by_mapping() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $NF : "[anon]"; sub(/.*\//, "", name) }
       /^Private_(Clean|Dirty):/ { kb[name] += $2 }
       END { for (name in kb) if (kb[name] > 0) print name, kb[name] }' "/proc/$1/smaps" | sort
}
quorlin_pid=$(pid_of "$(basename "$run")/Quorlin.exe")
relay_pid=$(pid_of "bench_relay.exe")
if [ -z "$quorlin_pid" ] || [ -z "$relay_pid" ]; then
  echo "memory: Quorlin.exe or the relay is not running" >&2
  exit 1
fi
q_private=$(private_kb "$quorlin_pid"); q_fds=$(descriptors "$quorlin_pid")
r_private=$(private_kb "$relay_pid")
if command -v wrk >/dev/null; then
  wrk -t1 -c4 -d"$((minutes * 60 + 1))s" "http://127.0.0.1:$port/" >/dev/null 2>&1 &
  wrk_pid=$!
fi
# The player plays meanwhile, so the watcher and auto-save have work.
cp "$root/out/win32/testplayer.exe" "$run/Winamp.exe"
(cd "$run" && wine Winamp.exe 2>>"$WINEPREFIX/wine-stderr.log" &)
sleep "$((minutes * 60))"
q2_private=$(private_kb "$quorlin_pid"); q2_fds=$(descriptors "$quorlin_pid")
echo "memory: Quorlin.exe private $q_private KB after start, $q2_private KB after $minutes min;" \
  "descriptors $q_fds -> $q2_fds"
echo "memory: the relay, a Win32 program doing nothing: $r_private KB private (Wine's own share)"
beyond=$((q2_private - r_private))
echo "memory: Quorlin.exe beyond the relay: $beyond KB (target <= 5120 KB and flat) -> $( \
  [ "$beyond" -le 5120 ] && [ "$q2_private" -le $((q_private + 256)) ] && echo "target met" || echo "target NOT met")"
echo "memory: beyond the relay by mapping, 32 KB or more: $(join -a1 -a2 -e0 -o 0,1.2,2.2 \
  <(by_mapping "$quorlin_pid") <(by_mapping "$relay_pid") |
  awk '{ d = $2 - $3; if (d >= 32 || d <= -32) print d, $1 }' | sort -rn |
  awk '{ printf "%s%s %+d KB", (NR > 1 ? ", " : ""), $2, $1 }')"
echo "memory: threads: Quorlin.exe $(find "/proc/$quorlin_pid/task" -mindepth 1 -maxdepth 1 | wc -l)," \
  "the relay $(find "/proc/$relay_pid/task" -mindepth 1 -maxdepth 1 | wc -l)"
