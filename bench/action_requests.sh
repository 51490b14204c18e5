#!/usr/bin/env bash
# The Wine server requests on the action path: Quorlin's message 1037 against the two relays,
# counted from the server's own trace (WINEDEBUG=+server) over a short round-robin run with
# the workers off. Prints, for each path, the request sequence from taking the posted message
# to waiting for the next one, and how many rounds took it. Figures that do not depend on the
# machine's load: a request more on Quorlin's path than on the relay's shows here.
# Usage: bench/action_requests.sh [ACTIONS] (default 30 per path and action).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
count=${1:-30}
"$root/scripts/setup.sh" >/dev/null
"$root/scripts/build.sh" win32 >/dev/null
source "$root/scripts/wine-env.sh"
source "$root/bench/quorlin-run.sh"
trace=$(mktemp)

# A private display and a server of our own, whose standard error is the trace.
n=120
while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:$n
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -f "$trace"' EXIT
wineserver -k 2>/dev/null || true
wineserver -f -p 60 2>"$trace" &
sleep 1
WINEDEBUG=+server,fixme-all quorlin_run_start "$root/build/bench-requests" "$(free_port)" off
sleep 3
wine "$root/build/win32/bench/bench_latency.exe" "$count" requests 2>/dev/null | tr -d '\r' | grep "p50" | head -4
quorlin_run_stop

python3 - "$trace" <<'PY'
import collections, re, sys
lines = open(sys.argv[1], errors="replace").read().split("\n")
# The threads that made the windows: Quorlin's main thread and each relay's.
threads = {}
for l in lines:
    m = re.match(r'([0-9a-f]{4}): create_class\(.*name=L"(Quorlin|QuorlinBenchRelay)"', l)
    if m:
        threads[m.group(1)] = m.group(2)
paths = {0x40D: "Quorlin (1037)", 0x8000: "relay", 0x8001: "time-out relay"}
for tid, cls in threads.items():
    rounds, current, kind = [], None, None
    for l in lines:
        if not l.startswith(tid + ": "):
            continue
        body = l[6:]
        m = re.match(r"get_message\(\) = 0 \{ win=\w+, msg=(\w+)", body)
        if m and int(m.group(1), 16) in paths:
            if current is not None:
                rounds.append(tuple(current))
            current, kind = [], int(m.group(1), 16)
            continue
        m = re.match(r"(\w+)\(", body)
        if current is not None and m and "() =" not in body:
            current.append(m.group(1))
            if m.group(1) == "get_message" and len(current) > 1:
                rounds.append(tuple(current))
                current = None
    if not rounds:
        continue
    seq, times = collections.Counter(rounds).most_common(1)[0]
    print(f"action requests: {paths[kind]:<15} {len(seq)} requests in {times} of {len(rounds)} rounds: {' '.join(seq)}")
PY
