#!/usr/bin/env python3
"""Checks that every include of src/ points down the layers.

  scripts/check_layers.py [SRC]

The engine's folders, from the bottom up (a folder may include its own
files and those of folders below it, never one beside or above it):

  base < xbase < language < store < help, html < capture < viewing, search
       < serving < application < upkeep, exchange, options < app

Windows live in ui/ subfolders. A ui/ folder may include any engine
folder but app, its own folder's windows, and the windows every feature
shares (src/ui); never another feature's windows: those are reached through
the command table. app (the two programs) may include anything.

Prints each include against the rule and exits 1 when there is one.
"""
import os
import re
import sys

RANK = {
    "base": 0, "xbase": 1, "language": 2, "store": 3, "help": 4, "html": 4,
    "capture": 5, "viewing": 6, "search": 6, "serving": 7, "application": 8,
    "upkeep": 9, "exchange": 9, "options": 9, "ui": 10, "app": 11,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def place(path):
    """(folder, is_ui) of a path below src/, or None."""
    parts = path.split("/")
    if len(parts) < 2 or parts[0] not in RANK:
        return None
    return parts[0], len(parts) > 2 and parts[1] == "ui"


def allowed(source, target):
    (sf, sui), (tf, tui) = source, target
    if sf == "app":
        return True
    if sf == "ui":  # the shared windows: the engine and one another
        return tf != "app" and (not tui or tf == "ui")
    if sui:
        if tf == "ui" or tf == sf:
            return True
        return not tui and tf != "app"
    if tui or tf == "ui":
        return False
    return tf == sf or RANK[tf] < RANK[sf]


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    src = os.path.normpath(src)
    bad = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".inc")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            source = place(rel)
            if source is None:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = place(m.group(1))
                    if target is not None and not allowed(source, target):
                        bad.append("%s:%d includes %s" % (rel, number, m.group(1)))
    for b in bad:
        print(b)
    if bad:
        print("%d includes against the layers" % len(bad))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
