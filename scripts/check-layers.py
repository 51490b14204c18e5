#!/usr/bin/env python3
"""Checks the source layout's two rules and exits non-zero on a breach:
1. The controller's layers include only downward (or within their own layer):
   core > ui, remote > actions > player > settings > platform, resources (plain ids) > base.
2. Only Win32 files (names ending in _win.*, or _win_test.cpp) include the system's headers."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
rank = {"core": 5, "ui": 4, "remote": 4, "actions": 3, "player": 2, "settings": 1, "platform": 0, "resources": 0, "base": -1}
include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
system_headers = {"windows.h", "winsock2.h", "ws2tcpip.h", "shellapi.h", "shlobj.h", "commdlg.h", "commctrl.h"}
source_suffixes = {".c", ".cpp", ".h"}
# Folders whose every file is Win32 by nature: the integration tests.
all_win32 = {root / "tests" / "wine"}

def is_win32_file(path):
    stem = path.stem
    return stem.endswith("_win") or stem.endswith("_win_test") or any(p in path.parents for p in all_win32)

breaches = []
for path in sorted(root.rglob("*")):
    if path.suffix not in source_suffixes or any(part in {"build", "out", ".git", "node_modules"} for part in path.relative_to(root).parts):
        continue
    text = path.read_text(encoding="utf-8", errors="replace")
    relative = path.relative_to(root)
    for kind, name in include.findall(text):
        if kind == "<" and name.lower() in system_headers and not is_win32_file(path):
            breaches.append(f"{relative}: includes <{name}> but is not a _win file")
    if relative.parts[0] == "controller" and len(relative.parts) > 2 and relative.parts[1] in rank:
        layer = relative.parts[1]
        for kind, name in include.findall(text):
            target = name.split("/")[0]
            if kind == '"' and "/" in name and target in rank and rank[target] > rank[layer]:
                breaches.append(f"{relative}: {layer} includes {name}, a layer above it")

for breach in breaches:
    print(breach)
sys.exit(1 if breaches else 0)
