# Sourced by bench/run.sh, bench/action_latency.sh and bench/memory.sh, inside a Wine session:
# the Quorlin.exe and the relays that the latency and memory benchmarks measure.

# quorlin_run_start DIR PORT [WORKERS]: Quorlin.exe in program folder DIR (made anew), English,
# no close question, the web remote on PORT, and with WORKERS "on" (the default) the watcher,
# info-on-play and the playlist auto-save (every minute) on, with "off" all three off; and the
# three relays beside it (one per path of the latency benchmark). All are left running;
# quorlin_run_stop or the Wine session's end stops them. QUORLIN_BENCH_EXE names another
# Quorlin.exe to run (an earlier build, for a before-and-after figure).
quorlin_run_start() {
  local dir=$1 port=$2 workers=True root
  [ "${3:-on}" = off ] && workers=False
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  rm -rf "$dir" && mkdir -p "$dir/Lang"
  cp "${QUORLIN_BENCH_EXE:-$root/out/win32/Quorlin.exe}" "$dir/Quorlin.exe" && cp "$root/Lang/"*.lng "$dir/Lang/"
  cat > "$dir/Quorlin.ini" <<INI
[Main]
WinAmpPath=$(winepath -w "$dir")\\
Lang=
WarningOnClose=False
AutoSavePls=$workers
[Hot Info]
ShowWinampStatus=$workers
ShowInfoOnPlay=$workers
ShowPrevNextTrackInfo=False
[RemoteControl]
Enabled=True
ListenPort=$port
[Timer]
AutoSavePlsTime=1
INI
  (cd "$dir" && wine "$dir/Quorlin.exe" 2>>"$WINEPREFIX/wine-stderr.log" &)
  local relay
  for relay in relay timeout-relay direct-send; do
    (wine "$root/build/win32/bench/bench_relay.exe" "$relay" 2>>"$WINEPREFIX/wine-stderr.log" &)
  done
  sleep 3
}

# Ends what quorlin_run_start started: asked to close (WM_CLOSE), then ended if still there.
quorlin_run_stop() {
  local program
  for program in Quorlin.exe bench_relay.exe; do
    wine taskkill /im "$program" >/dev/null 2>&1 || true
  done
  sleep 2
  for program in Quorlin.exe bench_relay.exe; do
    wine taskkill /f /im "$program" >/dev/null 2>&1 || true
  done
}

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
