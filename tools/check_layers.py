#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that #include "folder/…" runs downwards only between the source folders.

Layers, top to bottom: app/; the seven tool folders; desktop/ and text/. text/ is the floor: it
includes nothing of ours above it, and desktop/ may use text/. A tool may use another tool's core,
never its window (a *_window.h). Tests, benchmarks and fuzzers sit outside the layers.
Usage: tools/check_layers.py [SOURCE_ROOT]; exits 1 and names each include that runs upwards.
"""
import os
import re
import sys

TOOLS = {"nickname", "signature", "converter", "profile_art", "group_names", "symbols", "couples"}
LEVEL = {"text": 0, "desktop": 1, **{t: 2 for t in TOOLS}, "app": 3}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"', re.M)


def faults(root):
    for folder in LEVEL:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames[:] = [d for d in dirnames if d != "tests"]
            for name in filenames:
                if not name.endswith((".h", ".cpp", ".inc")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8") as f:
                    for target, header in INCLUDE.findall(f.read()):
                        if target == folder or target not in LEVEL:
                            continue
                        upward = LEVEL[target] > LEVEL[folder]
                        sideways = folder == "text" and target == "desktop"
                        other_window = folder in TOOLS and target in TOOLS and "_window" in header
                        if upward or sideways or other_window:
                            yield f"{os.path.relpath(path, root)} includes {target}/{header}"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = list(faults(root))
    for fault in found:
        print(fault, file=sys.stderr)
    sys.exit(1 if found else 0)


main()
