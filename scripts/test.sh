#!/usr/bin/env bash
# Runs every test: installs what is missing, builds the three configurations, runs the unit tests
# natively, a short run of each fuzzer, then the same unit tests, the integration tests and the
# browser test under Wine (own Xvfb, own prefix).
# Extra arguments go to ctest (for example -R Ini).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
echo "== layout rules"
python3 "$root/scripts/check-layers.py"
"$root/scripts/build.sh" native win32 fuzz

echo "== native tests"
ctest --test-dir "$root/build/native" --output-on-failure -j "$(nproc)" "$@"

echo "== fuzzers, a short run each"
ctest --test-dir "$root/build/fuzz" --output-on-failure "$@"

echo "== Windows tests under Wine"
source "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start xvfb
# The soak (label "slow") has a command of its own: scripts/soak.sh.
ctest --test-dir "$root/build/win32" --output-on-failure -LE slow "$@"
