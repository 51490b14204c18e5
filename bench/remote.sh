#!/usr/bin/env bash
# The web remote's benchmarks: the real Quorlin.exe beside the substitute player under Wine,
# driven by wrk and curl on the loopback, against a trivial server of the same design measured
# in the same run. Prints every figure beside its target. Takes about four minutes; bench/run.sh
# runs it after the other benchmarks.
# Usage: bench/remote.sh   (BENCH_SECONDS sets the length of each wrk run, 10 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" >/dev/null
"$root/scripts/build.sh" win32 >/dev/null
seconds=${BENCH_SECONDS:-10}

work="$root/build/bench-remote"
rm -rf "$work"
mkdir -p "$work"
cp "$root/out/win32/Quorlin.exe" "$work/"
cp "$root/out/win32/testplayer.exe" "$work/Winamp.exe"
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
port=$(free_port)
trivial_port=$(free_port)
relay_port=$(free_port)
winfolder="Z:$(echo "$work" | tr / '\\')\\"
python3 "$root/scripts/remote-ini.py" "$work/Quorlin.ini" "$port" bench bench1 \
  "Main/WinAmpPath=$winfolder" "Main/WarningOnClose=False" "Hot Info/ShowInfoOnPlay=False" \
  "Hot Info/ShowPrevNextTrackInfo=False" "Hot Info/ShowWinampStatus=False"

playlist() {  # playlist N: an m3u of N entries
  python3 - "$1" >"$work/list.m3u" <<'PY'
import sys
n = int(sys.argv[1])
out = ["#EXTM3U"]
for i in range(1, n + 1):
    out += ["#EXTINF:%d,Benchmark Band - Track number %d" % (120 + i % 300, i), "C:\\Music\\track%05d.mp3" % i]
sys.stdout.write("\r\n".join(out) + "\r\n")
PY
}

source "$root/scripts/wine-session.sh"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wine_session_stop
}
trap cleanup EXIT
wine_session_start xvfb
cd "$work"

player_pid=
start_player() {
  [ -n "$player_pid" ] && { curl -s -o /dev/null "http://127.0.0.1:$port/?c=6"; wait "$player_pid" 2>/dev/null || true; }
  playlist "$1"
  timeout 900 wine "$work/Winamp.exe" "/playlist:${winfolder}list.m3u" 2>>"$WINEPREFIX/wine-stderr.log" &
  player_pid=$!
  pids+=("$player_pid")
  sleep 2
}
wait_port() { for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$1/" && return 0; sleep 0.1; done; return 1; }

timeout 900 wine "$root/build/win32/bench/trivial_server.exe" "$trivial_port" 2>>"$WINEPREFIX/wine-stderr.log" &
pids+=($!)
timeout 900 wine "$root/build/win32/bench/trivial_server.exe" "$relay_port" stop 2>>"$WINEPREFIX/wine-stderr.log" &
pids+=($!)
timeout 900 wine "$work/Quorlin.exe" 2>>"$WINEPREFIX/wine-stderr.log" &
pids+=($!)
wait_port "$trivial_port"
wait_port "$relay_port"
wait_port "$port"
start_player 1000
curl -s -o /dev/null -d "QLUName=bench&QLPPass=bench1" "http://127.0.0.1:$port/check"

rps() { awk '/Requests\/sec/ {print $2}'; }
errors() { awk '/^errors/ {print $2}'; }
# wrk with a new connection per request, as the pages make browsers do; remote.lua counts errors.
run_wrk() { wrk -t1 --timeout 10s -H "Connection: close" -s "$root/bench/remote.lua" "$@" 2>&1; }

echo "== Throughput, a new connection per request (4 connections; 3 rounds of ${seconds} s each, interleaved)"
# The machine is shared: the servers take turns within each round, and the ratios are the
# medians of the rounds' ratios, so that a change of load falls on all of them alike.
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
declare -A rates
all_errors=0
for round in 1 2 3; do
  for target in "trivial $trivial_port /?c=4" "c4 $port /?c=4" "c0 $port /?c=0" "stop $relay_port /?c=4"; do
    set -- $target
    result=$(run_wrk -c4 -d"${seconds}s" "http://127.0.0.1:$2$3")
    rates[$1]+="$(echo "$result" | rps) "
    all_errors=$((all_errors + $(echo "$result" | errors)))
  done
done
for name in trivial c4 c0 stop; do echo "${rates[$name]}" | tr ' ' '\n' | grep . | median > "$work/$name.median"; done
ratio() {  # ratio A B: the median over the rounds of A / B
  paste <(echo "${rates[$1]}" | tr ' ' '\n' | grep .) <(echo "${rates[$2]}" | tr ' ' '\n' | grep .) |
    awk '{printf "%.3f\n", $1 / $2}' | median
}
echo "trivial server (fixed page):   $(cat "$work/trivial.median") req/s   rounds: ${rates[trivial]}"
echo "Quorlin /?c=4:                 $(cat "$work/c4.median") req/s   rounds: ${rates[c4]}"
echo "Quorlin /?c=0 (no command):    $(cat "$work/c0.median") req/s   rounds: ${rates[c0]}"
echo "trivial + the stop command:    $(cat "$work/stop.median") req/s   rounds: ${rates[stop]}"
echo "errors in all runs: $all_errors"
echo "ratio /?c=4 / trivial: $(ratio c4 trivial)   (target >= 0.8)"
echo "ratio /?c=0 / trivial: $(ratio c0 trivial)   (the server's own share)"
echo "ratio /?c=4 / trivial + stop: $(ratio c4 stop)   (against what any design must do for the command)"
echo "one player round trip from another process: $(timeout 60 wine "$root/build/win32/bench/player_rtt.exe" 2>>"$WINEPREFIX/wine-stderr.log" | tr -d '\r')"

echo "== /Navigation latency (one connection at a time, ${seconds} s)"
nav=$(run_wrk -c1 -d"${seconds}s" --latency "http://127.0.0.1:$port/Navigation")
floor=$(run_wrk -c1 -d"${seconds}s" --latency "http://127.0.0.1:$port/?c=0")
percentiles() { awk '/^ +50%|^ +90%|^ +99%/ {printf "p%s %s  ", $1, $2} END {print ""}' | sed 's/%//g'; }
echo "/Navigation: $(echo "$nav" | percentiles)(p99 target < 5 ms; errors $(echo "$nav" | errors))"
echo "/?c=0, the same server without player queries: $(echo "$floor" | percentiles)"
echo "the status page asks the player 7 questions and reads its memory twice"

echo "== /Info: the page's own work beyond its 100 ms wait (median of 15)"
info_ms() {
  for _ in $(seq 15); do curl -s -o /dev/null -w '%{time_total}\n' "http://127.0.0.1:$port/Info"; done |
    sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] * 1000 - 100}'
}
declare -A own
for n in 0 1000 10000; do
  start_player "$n"
  own[$n]=$(info_ms)
  echo "$n entries: ${own[$n]} ms"
done
python3 - "${own[0]}" "${own[1000]}" "${own[10000]}" <<'PY'
import sys
zero, k1, k10 = map(float, sys.argv[1:])
per1, per10 = (k1 - zero) / 1000 * 1000, (k10 - zero) / 10000 * 1000
print("per entry: %.2f us at 1,000, %.2f us at 10,000 (linear when these agree); 10,000 entries: %.1f ms (target < 50 ms)" % (per1, per10, k10))
PY

echo "== 60 s mixed run (/?c=4, /Navigation, /Info of 1,000 entries; 2 connections)"
start_player 1000
sleep 2
before=$(timeout 60 wine "$root/build/win32/bench/procstat.exe" 2>>"$WINEPREFIX/wine-stderr.log" | tr -d '\r')
mix=$(run_wrk -c2 -d60s "http://127.0.0.1:$port/" -- "/?c=4" /Navigation /Info)
sleep 3  # the sweep closes what is left
after=$(timeout 60 wine "$root/build/win32/bench/procstat.exe" 2>>"$WINEPREFIX/wine-stderr.log" | tr -d '\r')
echo "$mix" | grep '^responses'
echo "errors: $(echo "$mix" | errors) (target 0)"
echo "before: $before"
echo "after:  $after"
