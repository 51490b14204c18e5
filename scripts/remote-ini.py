#!/usr/bin/env python3
"""Prepares the run command's settings file for the web remote: creates it from the program's
own template (read from default_ini.cpp) when it is missing, then sets [RemoteControl] to the
given port, user and password (stored base64, as the program keeps it). Prints nothing.

Usage: remote-ini.py INI_PATH PORT USER PASSWORD [SECTION/KEY=VALUE ...]
"""
import base64
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def template():
    source = open(os.path.join(ROOT, "controller", "settings", "default_ini.cpp"), encoding="latin-1").read()
    block = source[source.index("IniTemplate"):]
    block = block[: block.index("};")]
    pieces = re.findall(r'"((?:[^"\\]|\\.)*)"', block)
    return "".join(bytes(p, "latin-1").decode("unicode_escape") for p in pieces)


def set_keys(text, section, values):
    lines = text.split("\r\n")
    start = next((i for i, l in enumerate(lines) if l.strip().lower() == "[" + section.lower() + "]"), None)
    if start is None:
        lines += ["[" + section + "]"]
        start = len(lines) - 1
    end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("[")), len(lines))
    for key, value in values.items():
        for i in range(start + 1, end):
            if lines[i].split("=", 1)[0].strip().lower() == key.lower():
                lines[i] = key + "=" + value
                break
        else:
            lines.insert(start + 1, key + "=" + value)
            end += 1
    return "\r\n".join(lines)


def main():
    path, port, user, password = sys.argv[1:5]
    extra = sys.argv[5:]
    text = open(path, newline="", encoding="latin-1").read() if os.path.exists(path) else template()
    text = set_keys(text, "RemoteControl", {
        "Enabled": "True",
        "ListenPort": port,
        "UserName": user,
        "Password": base64.b64encode(password.encode("latin-1")).decode("ascii"),
    })
    for item in extra:
        name, value = item.split("=", 1)
        section, key = name.split("/", 1)
        text = set_keys(text, section, {key: value})
    with open(path, "w", newline="", encoding="latin-1") as f:
        f.write(text)


main()
