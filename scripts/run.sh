#!/usr/bin/env bash
# Runs Quorlin under Wine beside the substitute player, in a program folder of its own
# (build/run/). Uses your display when DISPLAY is set, a private Xvfb otherwise.
# Ends when Quorlin ends (tray menu "Close", or Ctrl+C here).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" win32 >/dev/null

run="$root/build/run"
mkdir -p "$run/Lang"
cp "$root/out/win32/Quorlin.exe" "$run/"
# The player is found by its window; "Run Winamp" starts Winamp.exe from WinAmpPath, which is
# empty in a new settings file, so the program folder itself.
cp "$root/out/win32/testplayer.exe" "$run/Winamp.exe"
cp "$root/Lang/"*.lng "$run/Lang/"

# The web remote: on for this run, on a free port, with a password made for this run (letters
# and digits, which a browser's form sends unchanged).
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("", 0)); print(s.getsockname()[1])')
user=QLUser
password=$(python3 -c 'import secrets, string; print("".join(secrets.choice(string.ascii_letters + string.digits) for _ in range(12)))')
python3 "$root/scripts/remote-ini.py" "$run/Quorlin.ini" "$port" "$user" "$password"

source "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
if [ -n "${DISPLAY:-}" ]; then wine_session_start display; else wine_session_start xvfb; fi

cd "$run"
# A new settings file names the Russian language file, which names its code page (1251) and so
# reads in Cyrillic under any locale. QUORLIN_WINE_LOCALE=C.UTF-8 for a Western Wine.
locale=${QUORLIN_WINE_LOCALE:-ru_RU.UTF-8}
LC_ALL=$locale wine "$run/Winamp.exe" 2>>"$WINEPREFIX/wine-stderr.log" &
LC_ALL=$locale wine "$run/Quorlin.exe" 2>>"$WINEPREFIX/wine-stderr.log" &
quorlin=$!
for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$port/" && break; sleep 0.1; done
cat <<MSG
Quorlin is running (display $DISPLAY), with the substitute player beside it.
  - Program folder: $run (Quorlin.ini is made there from the program's template on first
    start, naming the Russian language file; choose English in the settings dialog's
    language list).
  - Left-click the Quorlin icon in the Wine taskbar to play/pause; right-click for the menu.
  - Hotkeys: Windows key + X/Z/C/V/B (play, previous, pause, stop, next), Up/Down volume,
    Left/Right seek 5 s; a middle click opens the mini panel.
  - Without a display of your own, look at it with: DISPLAY=$DISPLAY import -window root shot.png
  - Web remote (plain HTTP, for a trusted network only):
      address:  http://127.0.0.1:$port/$(for a in $(hostname -I 2>/dev/null); do case $a in *:*) ;; *) printf '  or  http://%s:%s/' "$a" "$port";; esac; done)
      user:     $user
      password: $password
Close Quorlin from its tray menu ("Close"), or press Ctrl+C here.
MSG
wait "$quorlin" || true
