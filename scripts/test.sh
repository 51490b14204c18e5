#!/usr/bin/env bash
# Runs every test: installs what is missing, builds both configurations, runs the unit tests
# natively, then the same unit tests and the integration tests under Wine (own Xvfb, own prefix).
# Extra arguments go to ctest (for example -R Ini).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
echo "== layout rules"
python3 "$root/scripts/check-layers.py"
"$root/scripts/build.sh" native win32

echo "== native tests"
ctest --test-dir "$root/build/native" --output-on-failure -j "$(nproc)" "$@"

echo "== Windows tests under Wine"
source "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start xvfb
ctest --test-dir "$root/build/win32" --output-on-failure "$@"
