#!/usr/bin/env bash
# Runs every test: installs what is missing, builds the three configurations, runs the unit tests
# natively, a short run of each fuzzer, then the same unit tests, the integration tests and the
# browser test under Wine (own Xvfb, own prefix). A full run fails when a configuration has no
# test, and each test binary has a test that fails when the binary lists none. Skipped tests are
# named again at the end.
# Extra arguments go to ctest (for example -R Ini).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
echo "== layout rules"
python3 "$root/scripts/check-layers.py"
"$root/scripts/build.sh" native win32 fuzz

logs=$(mktemp -d)
# A full run must find tests in every configuration; a filtered one (extra arguments) may
# match nothing in some of them.
no_tests=error
[ $# -eq 0 ] || no_tests=ignore
# run_ctest NAME ARGS...: one ctest run, its output kept for the summary.
run_ctest() {
  local name=$1; shift
  ctest --no-tests=$no_tests --output-on-failure "$@" 2>&1 | tee "$logs/$name.log"
}
skipped_summary() {
  local skipped
  skipped=$(grep -h '(Skipped)' "$logs"/*.log 2>/dev/null | sed 's/^[[:space:]]*/  /' || true)
  if [ -n "$skipped" ]; then
    echo "== skipped tests"
    echo "$skipped"
  fi
}

echo "== native tests"
run_ctest native --test-dir "$root/build/native" -j "$(nproc)" "$@"

echo "== fuzzers, a short run each"
run_ctest fuzz --test-dir "$root/build/fuzz" "$@"

echo "== Windows tests under Wine"
source "$root/scripts/wine-session.sh"
trap 'wine_session_stop; rm -rf "$logs"' EXIT
wine_session_start xvfb
# The soak (label "slow") has a command of its own: scripts/soak.sh.
run_ctest win32 --test-dir "$root/build/win32" -LE slow "$@"
skipped_summary
