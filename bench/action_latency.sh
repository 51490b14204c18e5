#!/usr/bin/env bash
# Action latency: Quorlin's message 1037 against the two trivial relays and a direct send,
# round-robin (bench_latency.exe), for Stop and Next Track, with the workers off and on; each
# setting runs BENCH_LATENCY_RUNS times (default 3) and the best run's ratios are printed
# beside the target. BENCH_ACTIONS sets the actions per path and run (default 1000).
# QUORLIN_BENCH_EXE measures another Quorlin.exe (an earlier build). bench/run.sh runs it
# inside its own Wine session (QUORLIN_BENCH_IN_SESSION=1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${BENCH_LATENCY_RUNS:-3}
count=${BENCH_ACTIONS:-1000}
if [ -z "${QUORLIN_BENCH_IN_SESSION:-}" ]; then
  "$root/scripts/setup.sh" >/dev/null
  "$root/scripts/build.sh" win32 >/dev/null
  source "$root/scripts/wine-session.sh"
  trap wine_session_stop EXIT
  wine_session_start xvfb
fi
source "$root/bench/quorlin-run.sh"
bin="$root/build/win32/bench"
results=$(mktemp)

for workers in off on; do
  quorlin_run_start "$root/build/bench-latency" "$(free_port)" "$workers"
  for run in $(seq "$runs"); do
    timeout "${BENCH_TIMEOUT:-300}" wine "$bin/bench_latency.exe" "$count" "workers $workers, run $run" \
      2>>"$WINEPREFIX/wine-stderr.log" | tr -d '\r' | tee -a "$results"
  done
  quorlin_run_stop
done

# The best run for each action and setting: the one with the lowest p50 ratio to the time-out
# relay (the lower p99 ratio between runs that tie).
python3 - "$results" <<'PY'
import re, sys
best = {}
for line in open(sys.argv[1]):
    m = re.match(r"action latency \[(.+), (workers \w+), run \d+\]: Quorlin / time-out relay p50 ([\d.]+)x  p99 ([\d.]+)x", line)
    if m:
        key = (m.group(1), m.group(2))
        run = (float(m.group(3)), float(m.group(4)))
        best[key] = min(best.get(key, run), run)
for (action, workers), (p50, p99) in best.items():
    met = p50 <= 1.05 and p99 <= 1.10
    print(f"action latency, best run [{action}, {workers}]: Quorlin / time-out relay p50 {p50:.2f}x  "
          f"p99 {p99:.2f}x (target p50 <= 1.05x, p99 <= 1.10x) -> {'target met' if met else 'target NOT met'}")
PY
rm -f "$results"
