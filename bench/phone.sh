#!/usr/bin/env bash
# The phone page's benchmarks: the real Quorlin.exe beside the substitute player under Wine.
# /api/state against /Navigation, one connection at a time, in interleaved rounds (the status
# page asks the player as much and is the baseline of the same run); then the bytes an open,
# idle /m page moves per second, measured in headless Chromium. About a minute;
# bench/run.sh runs it last.
# Usage: bench/phone.sh   (BENCH_SECONDS sets each wrk run, 5 by default; BENCH_ROUNDS the rounds, 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" >/dev/null
"$root/scripts/build.sh" win32 >/dev/null
seconds=${BENCH_SECONDS:-5}
rounds=${BENCH_ROUNDS:-5}

work="$root/build/bench-phone"
rm -rf "$work"
mkdir -p "$work"
cp "$root/out/win32/Quorlin.exe" "$work/"
cp "$root/out/win32/testplayer.exe" "$work/Winamp.exe"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
winfolder="Z:$(echo "$work" | tr / '\\')\\"
python3 "$root/scripts/remote-ini.py" "$work/Quorlin.ini" "$port" bench bench1 \
  "Main/WinAmpPath=$winfolder" "Main/WarningOnClose=False" "Hot Info/ShowInfoOnPlay=False" \
  "Hot Info/ShowPrevNextTrackInfo=False" "Hot Info/ShowWinampStatus=False"

source "$root/scripts/wine-session.sh"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wine_session_stop
}
trap cleanup EXIT
wine_session_start xvfb
cd "$work"
timeout 600 wine "$work/Winamp.exe" 2>>"$WINEPREFIX/wine-stderr.log" &
pids+=($!)
timeout 600 wine "$work/Quorlin.exe" 2>>"$WINEPREFIX/wine-stderr.log" &
pids+=($!)
for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$port/" && break; sleep 0.1; done
sleep 2
curl -s -o /dev/null -d "QLUName=bench&QLPPass=bench1" "http://127.0.0.1:$port/check"
cookie=$(curl -s -D - -o /dev/null -d "QLUName=bench&QLPPass=bench1" "http://127.0.0.1:$port/api/login" |
  grep -o 'QLSession=[0-9a-f]*')
curl -s -o /dev/null -H "X-Quorlin: 1" -H "Cookie: $cookie" -d "n=1" "http://127.0.0.1:$port/api/command"

# wrk's latency percentiles in microseconds.
micros() {
  awk -v p="$1" '$1 == p"%" {v = $2; u = v; sub(/[0-9.]+/, "", u); sub(/[a-z]+$/, "", v);
    f = (u == "us") ? 1 : (u == "ms") ? 1000 : (u == "s") ? 1000000 : 0; printf "%.0f\n", v * f}'
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
run_wrk() { wrk -t1 -c1 --timeout 10s --latency -H "Connection: close" -s "$root/bench/remote.lua" "$@" 2>&1; }

echo "== /api/state against /Navigation (one connection at a time; $rounds rounds of ${seconds} s each, interleaved)"
declare -A p50 p99
errors=0
for round in $(seq "$rounds"); do
  for target in "nav /Navigation" "state /api/state"; do
    set -- $target
    result=$(run_wrk -d"${seconds}s" -H "Cookie: $cookie" "http://127.0.0.1:$port$2")
    p50[$1]+="$(echo "$result" | micros 50) "
    p99[$1]+="$(echo "$result" | micros 99) "
    errors=$((errors + $(echo "$result" | awk '/^errors/ {print $2}')))
  done
done
m() { echo "$1" | tr ' ' '\n' | grep . | median; }
ratio() {
  paste <(echo "$1" | tr ' ' '\n' | grep .) <(echo "$2" | tr ' ' '\n' | grep .) | awk '{printf "%.3f\n", $1 / $2}' | median
}
echo "/Navigation: p50 $(m "${p50[nav]}") us, p99 $(m "${p99[nav]}") us   rounds p50: ${p50[nav]}"
echo "/api/state:  p50 $(m "${p50[state]}") us, p99 $(m "${p99[state]}") us   rounds p50: ${p50[state]}"
echo "ratio /api/state / /Navigation: p50 $(ratio "${p50[state]}" "${p50[nav]}"), p99 $(ratio "${p99[state]}" "${p99[nav]}")   (target <= 1)"
echo "errors in all runs: $errors"
echo "sizes: /api/state $(curl -s -o /dev/null -w '%{size_header} + %{size_download}' -H "Cookie: $cookie" \
  "http://127.0.0.1:$port/api/state") bytes, /Navigation $(curl -s -o /dev/null -w '%{size_header} + %{size_download}' \
  "http://127.0.0.1:$port/Navigation") bytes (header + body)"

echo "== an open /m page, idle (30 s in headless Chromium)"
QUORLIN_URL="http://127.0.0.1:$port/" QUORLIN_USER=bench QUORLIN_PASSWORD=bench1 \
  NODE_PATH="$root/tests/browser/node_modules" timeout 120 node "$root/bench/phone_idle.mjs"
