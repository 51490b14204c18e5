#!/usr/bin/env bash
# The installer, silently, in a fresh Wine prefix of its own: where it lays out the program,
# its help, history and language files, the settings file, the Start-menu entries and the
# plug-in; that the installed plug-in starts the installed Quorlin; what the uninstaller takes
# away and what it keeps. Usage: installer_test.sh <out/win32 folder> <scratch folder>
# Needs DISPLAY (scripts/test.sh provides one).
set -uo pipefail
out=$(cd "$1" && pwd)
scratch=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
setup="$out/Quorlin-3.2-Setup.exe"

export QUORLIN_WINEPREFIX="$scratch/prefix"
source "$root/scripts/wine-env.sh"
log="$scratch/wine-stderr.log"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { local what=$1; shift; "$@" || fail "$what"; }
wine_() { timeout --kill-after=5 120 wine "$@" 2>>"$log"; }
stop_prefix() { wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; }
trap stop_prefix EXIT

c="$WINEPREFIX/drive_c"
reg_value() {  # reg_value KEY VALUE: "TYPE DATA" of a registry value, empty when missing
  wine_ reg query "$1" /v "$2" | tr -d '\r' |
    sed -n "s/^[[:space:]]*$2[[:space:]]*\(REG_[A-Z_]*\)[[:space:]]*\(.*\)$/\1 \2/p"
}
# reg_absent KEY VALUE: true only when reg answered and the value is not there. reg exits 1 for
# a missing key or value; any other failure (Wine not starting, a time-out) is "could not ask",
# and so is a reg that cannot read a key every prefix has.
reg_absent() {
  local rc
  wine_ reg query "$1" /v "$2" >/dev/null
  rc=$?
  [ $rc -eq 1 ] || return 1
  wine_ reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion' /v ProgramFilesDir >/dev/null
}
# The uninstaller goes on in a copy of itself and returns at once: wait for the prefix's last
# process to end.
wait_idle() { timeout 60 wineserver -w; }

rm -rf "$scratch" && mkdir -p "$scratch"
echo "installer test: fresh prefix $WINEPREFIX"
timeout 180 wineboot -i 2>>"$log" || { echo "FAIL: wineboot"; exit 1; }

# A player in its usual folder, where the installer looks for it.
mkdir -p "$c/Program Files/Winamp"
cp "$out/testplayer.exe" "$c/Program Files/Winamp/Winamp.exe"

echo "== silent install into the default folder"
wine_ "$setup" /S || fail "the installer's exit code"
app="$c/Program Files/Quorlin"
for f in Quorlin.exe History.txt "Quorlin 3.2.chm" Uninstall.exe; do
  check "$f installed" test -f "$app/$f"
done
check "the program is the built one" cmp -s "$out/Quorlin.exe" "$app/Quorlin.exe"
check "the help file is the built one" cmp -s "$out/Quorlin 3.2.chm" "$app/Quorlin 3.2.chm"
for f in "$root"/Lang/*.lng; do
  check "Lang/$(basename "$f") installed" cmp -s "$f" "$app/Lang/$(basename "$f")"
done
ini_line() { tr -d '\r' <"$1" | grep -m1 "^$2="; }
# The template Quorlin writes (980 bytes with Lang=RusLang.lng and an empty WinAmpPath), line
# for line, with the language of this prefix's English interface and the player's folder.
check "the template settings file with the language and the player's folder (993 bytes)" \
  test "$(stat -c %s "$app/Quorlin.ini" 2>/dev/null)" = 993
check "the settings file starts with [Main]" grep -q '^\[Main\]' "$app/Quorlin.ini"
check "English interface: the built-in English" test "$(ini_line "$app/Quorlin.ini" Lang)" = "Lang="
check "the player's folder in the settings" \
  test "$(ini_line "$app/Quorlin.ini" WinAmpPath)" = 'WinAmpPath=C:\Program Files\Winamp\'
check "the macro file is all comments" bash -c "! grep -v '^;' '$app/Macros.txt' | grep -q ."
check "the plug-in in the player's Plugins folder" cmp -s "$out/gen_qll.dll" "$c/Program Files/Winamp/Plugins/gen_qll.dll"
check "the plug-in's path value" \
  test "$(reg_value 'HKLM\Software\Quorlin Launcher' QLPath)" = 'REG_EXPAND_SZ C:\Program Files\Quorlin\Quorlin.exe'
check "the uninstaller is registered" \
  test "$(reg_value 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlin' UninstallString)" = \
  'REG_SZ "C:\Program Files\Quorlin\Uninstall.exe"'
menu=$(find "$c/users" -type d -path '*Start Menu/Programs/Quorlin/3.2' | head -1)
check "the Start-menu folder Quorlin\\3.2" test -n "$menu"
# Each shortcut names its target's full path.
check "the program shortcut" grep -aq 'C:\\Program Files\\Quorlin\\Quorlin.exe' "$menu/Quorlin.lnk"
check "the history shortcut" grep -aq 'C:\\Program Files\\Quorlin\\History.txt' "$menu/Version history.lnk"
check "the help shortcut" grep -aq 'C:\\Program Files\\Quorlin\\Quorlin 3.2.chm' "$menu/Quorlin Help.lnk"

echo "== the installed plug-in starts the installed Quorlin with the player"
(cd "$c/Program Files/Winamp" && timeout 60 wine "C:\\Program Files\\Winamp\\Winamp.exe" 2>>"$log" &)
# A Quorlin of this prefix (another test run may have one of its own).
quorlin_here() {
  local pid
  for pid in $(pgrep -f 'Program Files.Quorlin.Quorlin\.exe'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
started=no
for _ in $(seq 150); do
  if quorlin_here; then started=yes; break; fi
  sleep 0.1
done
check "Quorlin started from the installed path" test $started = yes
stop_prefix

echo "== a second installation keeps the user's settings"
printf '\r\n[Test]\r\nKept=yes\r\n' >>"$app/Quorlin.ini"
cp "$app/Quorlin.ini" "$scratch/kept.ini"
wine_ "$setup" /S /LANG=ru '/PLAYER=C:\Program Files\Winamp' || fail "the second installation's exit code"
check "the settings file kept byte for byte over a new installation" cmp -s "$scratch/kept.ini" "$app/Quorlin.ini"

echo "== silent uninstall"
wine_ "$app/Uninstall.exe" /S || fail "the uninstaller's exit code"
check "the uninstaller finished" wait_idle
for f in Quorlin.exe History.txt "Quorlin 3.2.chm" Lang; do
  check "$f removed" test ! -e "$app/$f"
done
check "Quorlin.ini kept" grep -q 'Kept=yes' "$app/Quorlin.ini"
check "Macros.txt kept" test -f "$app/Macros.txt"
check "the plug-in removed" test ! -e "$c/Program Files/Winamp/Plugins/gen_qll.dll"
check "the player's own files stay" test -f "$c/Program Files/Winamp/Winamp.exe"
check "the plug-in's path value removed" reg_absent 'HKLM\Software\Quorlin Launcher' QLPath
check "the uninstaller unregistered" \
  reg_absent 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlin' UninstallString
check "the Start-menu folder removed" test ! -e "$(dirname "$menu")"

echo "== silent install into a folder of the user's choice, with the player named"
mkdir -p "$c/Players/Other"
cp "$out/testplayer.exe" "$c/Players/Other/Winamp.exe"
wine_ "$setup" /S '/PLAYER=C:\Players\Other' '/D=C:\Apps\Quorlin' || fail "the installer's exit code"
check "the program in the chosen folder" test -f "$c/Apps/Quorlin/Quorlin.exe"
check "the plug-in in the named player's Plugins folder" test -f "$c/Players/Other/Plugins/gen_qll.dll"
check "no plug-in in the usual player folder" test ! -e "$c/Program Files/Winamp/Plugins/gen_qll.dll"
check "the path value names the chosen folder" \
  test "$(reg_value 'HKLM\Software\Quorlin Launcher' QLPath)" = 'REG_EXPAND_SZ C:\Apps\Quorlin\Quorlin.exe'
check "the named player's folder in the settings" \
  test "$(ini_line "$c/Apps/Quorlin/Quorlin.ini" WinAmpPath)" = 'WinAmpPath=C:\Players\Other\'
wine_ "$c/Apps/Quorlin/Uninstall.exe" /S || fail "the uninstaller's exit code"
check "the uninstaller finished" wait_idle
check "the plug-in removed from the named player" test ! -e "$c/Players/Other/Plugins/gen_qll.dll"

echo "== without a player a silent installation leaves the plug-in out; /LANG= names the language"
rm -rf "$c/Program Files/Winamp"
rm -f "$c/Apps/Quorlin/Quorlin.ini"
wine_ "$setup" /S /LANG=ru '/D=C:\Apps\Quorlin' || fail "the installer's exit code"
check "the program installed" test -f "$c/Apps/Quorlin/Quorlin.exe"
check "no path value" reg_absent 'HKLM\Software\Quorlin Launcher' QLPath
check "/LANG=ru: Russian" test "$(ini_line "$c/Apps/Quorlin/Quorlin.ini" Lang)" = "Lang=RusLang.lng"
check "no player: no folder in the settings" test "$(ini_line "$c/Apps/Quorlin/Quorlin.ini" WinAmpPath)" = "WinAmpPath="

echo "== a Russian user interface gets the Russian texts, unless /LANG= says otherwise"
# Wine takes the interface's language from the process's locale, made here for this test only.
locales="$scratch/locales"
mkdir -p "$locales"
if localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" 2>>"$log"; then
  LOCPATH="$locales" LC_ALL=ru_RU.UTF-8 wine_ "$setup" /S '/D=C:\Apps\Ru' || fail "the installer's exit code"
  check "Russian interface: Russian" test "$(ini_line "$c/Apps/Ru/Quorlin.ini" Lang)" = "Lang=RusLang.lng"
  LOCPATH="$locales" LC_ALL=ru_RU.UTF-8 wine_ "$setup" /S /LANG=en '/D=C:\Apps\RuEn' || fail "the installer's exit code"
  check "Russian interface, /LANG=en: the built-in English" test "$(ini_line "$c/Apps/RuEn/Quorlin.ini" Lang)" = "Lang="
else
  fail "no Russian locale could be made (the locales package)"
fi

stop_prefix
if [ $failures -gt 0 ]; then
  echo "installer test: $failures failure(s); Wine's messages in $log"
  exit 1
fi
rm -rf "$scratch"
echo "installer test: passed"
