#!/usr/bin/env bash
# The browser tests (the classic pages, then the phone page): Quorlin.exe with the remote on a free port and the substitute player, both
# under Wine in the running session (DISPLAY and the prefix set by the caller), then Chromium.
# Usage: run.sh OUT_DIR WORK_DIR   (the deliverables; where the program folder and PNG go)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
out=$1
work=$2
[ -d "$here/node_modules/playwright-core" ] || { echo "playwright-core missing: run scripts/setup.sh" >&2; exit 1; }

rm -rf "$work/program"
mkdir -p "$work/program"
folder="$work/program"
cp "$out/Quorlin.exe" "$folder/"
cp "$out/testplayer.exe" "$folder/Winamp.exe"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
user=QLUser
password=Br0wser$RANDOM
winfolder="Z:$(echo "$folder" | tr / '\\')\\"
printf '[Main]\r\nWinAmpPath=%s\r\nWarningOnClose=False\r\nAutoSavePls=False\r\nLang=\r\n[Settings]\r\nWinampHdr="Winamp v1.x"\r\n[Hot Info]\r\nShowInfoOnPlay=False\r\nShowPrevNextTrackInfo=False\r\n[RemoteControl]\r\nEnabled=True\r\nListenPort=%s\r\nUserName=%s\r\nPassword=%s\r\nTimeOut=5\r\n' \
  "$winfolder" "$port" "$user" "$(printf %s "$password" | base64)" >"$folder/Quorlin.ini"

pids=()
stop() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap stop EXIT
cd "$folder"
timeout 300 wine "$folder/Winamp.exe" "/journal:${winfolder}journal.txt" 2>>"$WINEPREFIX/wine-stderr.log" &
pids+=($!)
timeout 300 wine "$folder/Quorlin.exe" 2>>"$WINEPREFIX/wine-stderr.log" &
pids+=($!)
for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$port/" && break; sleep 0.1; done

QUORLIN_URL="http://127.0.0.1:$port/" QUORLIN_USER=$user QUORLIN_PASSWORD=$password \
QUORLIN_JOURNAL="$folder/journal.txt" QUORLIN_SHOT="$work/remote.png" \
  timeout 150 node "$here/remote.mjs"
# The phone page, on the same program and player.
QUORLIN_URL="http://127.0.0.1:$port/" QUORLIN_USER=$user QUORLIN_PASSWORD=$password \
QUORLIN_JOURNAL="$folder/journal.txt" QUORLIN_SHOTS="$work" \
  timeout 150 node "$here/phone.mjs"
