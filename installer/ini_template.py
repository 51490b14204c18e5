#!/usr/bin/env python3
"""Writes the default settings file exactly as Quorlin writes it at its first start.

Usage: ini_template.py <default_ini.h> <default_ini.cpp> <Quorlin.ini>

The lines come from the IniTemplate table of the program's source, so that the installer can
lay the file out before a standard user's first start. Fails when the table cannot be read
whole (its line count is kIniTemplateLines).
"""
import ast
import re
import sys


def main(header_path, source_path, out_path):
    header = open(header_path, encoding="latin-1").read()
    source = open(source_path, encoding="latin-1").read()
    lines = int(re.search(r"kIniTemplateLines\s*=\s*(\d+)", header).group(1))
    table = re.search(r"IniTemplate\[kIniTemplateLines\]\s*=\s*\{(.*?)\n\};", source, re.S)
    if not table:
        sys.exit("ini_template: no IniTemplate table in " + source_path)
    literals = re.findall(r'"(?:[^"\\]|\\.)*"', table.group(1))
    if len(literals) != lines:
        sys.exit(f"ini_template: {len(literals)} lines read, the table has {lines}")
    # The literals use only the escapes Python shares with C (\r, \n, \", \\).
    text = "".join(ast.literal_eval(literal) for literal in literals)
    with open(out_path, "w", encoding="latin-1", newline="") as out:
        out.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
