#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that #include "folder/…" runs downwards only between the source folders.

Layers, top to bottom: app/ and cli/ (neither includes the other); the seven tool folders;
desktop/; text/. A tool may use another tool's core, never its Qt code (a *_window.h). The cores
(text/ and every file of a tool folder but its *_window files) include no Qt header. Tests,
benchmarks and fuzzers sit outside the layers.
Usage: tools/check_layers.py [SOURCE_ROOT]; exits 1 and names each include that breaks a rule.
"""
import os
import re
import sys

TOOLS = {"nickname", "signature", "converter", "profile_art", "group_names", "symbols", "couples"}
LEVEL = {"text": 0, "desktop": 1, **{t: 2 for t in TOOLS}, "app": 3, "cli": 3}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"', re.M)
QT_INCLUDE = re.compile(r'^\s*#\s*include\s+<(Q[A-Za-z]+|Qt[A-Za-z]+/[^>]+)>', re.M)


def is_core(folder, name):
    return folder == "text" or (folder in TOOLS and "_window" not in name)


def faults(root):
    for folder in LEVEL:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames[:] = [d for d in dirnames if d != "tests"]
            for name in filenames:
                if not name.endswith((".h", ".cpp", ".inc")):
                    continue
                path = os.path.join(dirpath, name)
                shown = os.path.relpath(path, root)
                with open(path, encoding="utf-8") as f:
                    source = f.read()
                if is_core(folder, name):
                    for header in QT_INCLUDE.findall(source):
                        yield f"{shown} is a core and includes <{header}>"
                for target, header in INCLUDE.findall(source):
                    if target == folder or target not in LEVEL:
                        continue
                    upward = LEVEL[target] > LEVEL[folder]
                    top_floor_sideways = LEVEL[folder] == LEVEL["app"] == LEVEL[target]
                    other_window = folder in TOOLS and target in TOOLS and "_window" in header
                    if upward or top_floor_sideways or other_window:
                        yield f"{shown} includes {target}/{header}"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = list(faults(root))
    for fault in found:
        print(fault, file=sys.stderr)
    sys.exit(1 if found else 0)


main()
