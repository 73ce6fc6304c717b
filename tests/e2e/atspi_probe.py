#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader would, while keys are typed.

usage: atspi_probe.py LOG
Finds the program's text area, types three right characters and one wrong one with xte, and
checks the text, the caret after the three, and the announcement of the wrong key. Every event
heard goes to LOG. Exits 1 on the first check that fails.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

log = open(sys.argv[1], "w", encoding="utf-8")
heard = []


def on_event(event):
    try:
        name = event.source.name or ""
        role = event.source.getRoleName()
    except Exception:  # the source may be gone already
        name, role = "", ""
    line = f"{event.type} detail1={event.detail1} role={role} name={name!r}"
    heard.append((event.type, event.detail1, role, name))
    print(line, file=log, flush=True)


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def pump_until(done, seconds=10):
    """Pumps the events heard until done() holds or the seconds have passed; says which."""
    end = time.monotonic() + seconds
    while not done():
        if time.monotonic() >= end:
            return False
        pump(0.05)
    return True


def caret_moved_to_3():
    return any(t == "object:text-caret-moved" and d == 3 for t, d, _, _ in heard)


def announcements():
    return [n for t, d, r, n in heard
            if t == "object:state-changed:showing" and d == 1 and r == "notification"
            and n.startswith("Ошибка")]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find(root, predicate, depth=0):
    if root is None or depth > 12:
        return None
    if predicate(root):
        return root
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and "tappalundo" in (app.name or "").lower():
            return app
    return None


for event_type in ("object:text-caret-moved", "object:state-changed:showing",
                   "object:property-change:accessible-name", "object:text-changed",
                   "window:activate"):
    pyatspi.Registry.registerEventListener(on_event, event_type)

text_area = None
for _ in range(100):
    app = application()
    if app is not None:
        text_area = find(app, lambda o: o.getRole() == pyatspi.ROLE_TEXT)
        if text_area is not None:
            break
    pump(0.1)
if text_area is None:
    fail("no text area in the accessibility tree")

text = text_area.queryText()
content = text.getText(0, -1)
print(f"text area: {text_area.name!r}, {text.characterCount} characters: {content!r}", file=log)
if not content.startswith("abcdefghij"):
    fail(f"the text area reads {content!r}")

cap = find(app, lambda o: o.name == "Ф, A")
if cap is None:
    fail('no key cap named "Ф, A"')

subprocess.run(["xte", "key a", "key b", "key c"], check=True)
if not pump_until(caret_moved_to_3):
    fail("no caret-moved event to 3")
if text.caretOffset != 3:
    fail(f"after three characters the caret is at {text.caretOffset}")

subprocess.run(["xte", "key x"], check=True)
# The announcement comes from the wrong key's handling: the caret has been moved by then if at all.
if not pump_until(announcements):
    fail("the wrong key was not announced")
print(f"announced: {announcements()[-1]!r}", file=log)
if text.caretOffset != 3:
    fail(f"a wrong key moved the caret to {text.caretOffset}")
print("ok")
