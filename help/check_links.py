#!/usr/bin/env python3
"""Checks a compiled help file against its sources: every entry of the contents and the index,
and every link between the pages, names a file that the help file holds.

Usage: check_links.py <help source folder> <compiled .chm>
"""
import html.parser
import pathlib
import re
import subprocess
import sys


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.targets = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "a" and "href" in attrs:
            self.targets.append(attrs["href"])
        if tag == "link" and "href" in attrs:
            self.targets.append(attrs["href"])
        if tag == "param" and attrs.get("name") == "Local":
            self.targets.append(attrs["value"])


def main(source, chm):
    listing = subprocess.run(["chmls", "-n", "list", chm], capture_output=True, text=True, check=True).stdout
    held = {line.strip().lstrip("/").lower() for line in listing.splitlines() if line.startswith("/")}
    problems = []
    source = pathlib.Path(source)
    pages = sorted(source.glob("html/*.html"))
    for file in [source / "toc.hhc", source / "index.hhk"] + pages:
        parser = Links()
        parser.feed(file.read_text(encoding="latin-1"))
        base = "" if file.suffix in (".hhc", ".hhk") else "html/"
        for target in parser.targets:
            if re.match(r"^[a-z]+:", target) or target.startswith("#"):
                continue  # mailto:, http:, and anchors within the page
            name = (base + target.split("#")[0]).replace("\\", "/").lower()
            if name not in held:
                problems.append(f"{file.name}: {target} is not in the help file")
    contents = Links()
    contents.feed((source / "toc.hhc").read_text(encoding="latin-1"))
    listed = {t.replace("\\", "/").lower() for t in contents.targets}
    for page in pages:
        if "html/" + page.name.lower() not in listed:
            problems.append(f"{page.name} is missing from the contents")
    print("\n".join(problems) or f"{len(pages)} pages, contents, index and links resolve")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
