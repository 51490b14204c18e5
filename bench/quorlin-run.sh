# Sourced by bench/run.sh and bench/memory.sh, inside a Wine session: the Quorlin.exe and the
# relay that the latency and memory benchmarks measure.

# quorlin_run_start DIR PORT: Quorlin.exe in program folder DIR (made anew), English, no close
# question, the watcher and the playlist auto-save (every minute) on, the web remote on PORT;
# and the relay beside it. Both are left running; the Wine session's end stops them.
quorlin_run_start() {
  local dir=$1 port=$2 root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  rm -rf "$dir" && mkdir -p "$dir/Lang"
  cp "$root/out/win32/Quorlin.exe" "$dir/" && cp "$root/Lang/"*.lng "$dir/Lang/"
  cat > "$dir/Quorlin.ini" <<INI
[Main]
WinAmpPath=$(winepath -w "$dir")\\
Lang=
WarningOnClose=False
AutoSavePls=True
[Hot Info]
ShowWinampStatus=True
ShowInfoOnPlay=True
[RemoteControl]
Enabled=True
ListenPort=$port
[Timer]
AutoSavePlsTime=1
INI
  (cd "$dir" && wine "$dir/Quorlin.exe" 2>>"$WINEPREFIX/wine-stderr.log" &)
  (wine "$root/build/win32/bench/bench_relay.exe" 2>>"$WINEPREFIX/wine-stderr.log" &)
  sleep 3
}

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
