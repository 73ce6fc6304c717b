#!/usr/bin/python3
"""Prints what a screen reader finds shown in one running program, read through AT-SPI.

usage: atspi_shown_text.py PID PREFIX
Prints the name of each object shown on the screen in the program with process id PID whose
name starts with PREFIX, one a line; nothing when none is. Exits 1 when the program is not on
the accessibility bus (yet).
"""
import sys

import pyatspi

pid = int(sys.argv[1])
prefix = sys.argv[2]


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    try:
        name = node.name or ""
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # an object may go while it is read
        return
    if showing and name.startswith(prefix):
        print(name)
    for child in children:
        walk(child, depth + 1)


desktop = pyatspi.Registry.getDesktop(0)
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    try:
        if app is None or app.get_process_id() != pid:
            continue
    except Exception:
        continue
    walk(app)
    sys.exit(0)
sys.exit(1)
