# Sourced by test.sh and run.sh: starts Xvfb (unless a display is given) and the Wine server
# for the private prefix, creating the prefix in virtual-desktop mode on first use.
# wine_session_stop ends both, leaving no process behind.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

wine_session_start() {
  local want_display=${1:-xvfb}
  if [ "$want_display" = xvfb ] || [ -z "${DISPLAY:-}" ]; then
    local n=90
    while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
    Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    QUORLIN_XVFB_PID=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xcompmgr >/dev/null 2>&1 &
    QUORLIN_XCOMPMGR_PID=$!
  fi
  mkdir -p "$WINEPREFIX"
  wineserver -p 600
  if [ ! -f "$WINEPREFIX/.quorlin-ready" ]; then
    echo "wine: preparing prefix $WINEPREFIX"
    timeout 120 wineboot -i 2>>"$WINEPREFIX/wine-stderr.log"
    timeout 60 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>>"$WINEPREFIX/wine-stderr.log"
    timeout 60 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>>"$WINEPREFIX/wine-stderr.log"
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    touch "$WINEPREFIX/.quorlin-ready"
    # wineboot started the desktop before the settings above existed: restart the server so
    # that this session already runs in virtual desktop mode.
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p 600
  fi
  # Start Wine's services once, so that no test pays for them (or holds ctest's pipes open).
  timeout 60 wine cmd /c exit 2>>"$WINEPREFIX/wine-stderr.log" || true
}

wine_session_stop() {
  wineserver -k 2>/dev/null || true
  [ -n "${QUORLIN_XCOMPMGR_PID:-}" ] && kill "$QUORLIN_XCOMPMGR_PID" 2>/dev/null
  [ -n "${QUORLIN_XVFB_PID:-}" ] && kill "$QUORLIN_XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  return 0
}
