#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader would, while keys are typed.

usage: atspi_probe.py LOG [table|bars]
Without "table": finds the program's text area, types three right characters and one wrong one
with xte, and checks the text, the caret after the three, the next character said after each
right key, the short announcement of the wrong key, the space bar's name and the error dots.
With "table": in the open statistics window, Tab until the box "Таблица" has the focus, Space
on it and Tab again, and reads the first row of the table of runs that then has the focus.
With "bars": finds the two setting bars by name, moves each with its Ctrl+arrow keys and reads
its value and description.
Every event heard goes to LOG. Exits 1 on the first check that fails.
"""
import re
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


def said():
    return [n for t, d, r, n in heard
            if t == "object:state-changed:showing" and d == 1 and r == "notification"]


def announcements():
    return [n for n in said() if n.startswith("нужно ")]


def next_char_said():
    return "d" in said()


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


def key(name):
    subprocess.run(["xte", f"key {name}"], check=True)
    pump(0.5)


def focused():
    """The object that last took the focus (a table's cell stands for its table)."""
    for detail, source in reversed(heard_focus):
        if detail == 1:
            try:
                if source.getRole() == pyatspi.ROLE_TABLE_CELL:
                    return source.parent
                return source
            except Exception:
                return None
    return None


heard_focus = []


def on_focus(event):
    heard_focus.append((event.detail1, event.source))


def read_chart_table():
    """Tab to the box "Таблица", Space, Tab into the table of runs and read its first row."""
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    frame = None
    for _ in range(100):
        app = application()
        if app is not None:
            for i in range(app.childCount):
                child = app.getChildAtIndex(i)
                if child is not None and child.name == "Статистика":
                    frame = child
        if frame is not None:
            break
        pump(0.1)
    if frame is None:
        fail("no statistics window in the accessibility tree")
    box = None
    for _ in range(8):
        key("Tab")
        now = focused()
        if now is not None and now.getRole() == pyatspi.ROLE_CHECK_BOX and now.name == "Таблица":
            box = now
            break
    if box is None:
        fail("Tab did not reach the box Таблица")
    key("space")
    if not box.getState().contains(pyatspi.STATE_CHECKED):
        fail("Space did not tick the box Таблица")
    key("Tab")
    table = focused()
    if table is None or table.getRole() != pyatspi.ROLE_TABLE:
        fail(f"after the box Tab went to {table!r}, not to a table")
    print(f"table: {table.name!r}", file=log)
    if table.name != "Занятия: скорость и ошибки":
        fail(f"the table is called {table.name!r}")
    cells = table.queryTable()
    heads = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
    row = [cells.getAccessibleAt(0, c).name for c in range(cells.nColumns)]
    print(f"heads: {heads!r}, first row: {row!r}", file=log)
    if heads != ["дата и время", "скорость", "ошибки"]:
        fail(f"the table's heads are {heads!r}")
    if (len(row) != 3 or not re.fullmatch(r"\d\d\.\d\d\.\d{4} \d\d:\d\d", row[0])
            or not re.fullmatch(r"\d[\d\u00a0]* симв/мин", row[1])  # "8\u00a0665 симв/мин"
            or not re.fullmatch(r"\d+,\d %", row[2])):
        fail(f"the run reads {row!r}")
    print("ok")
    sys.exit(0)


def read_setting_bars():
    """Ctrl+Up twice and Ctrl+Down once on the speed, Ctrl+Left once on the errors."""
    bars = {}
    for _ in range(100):
        app = application()
        if app is not None:
            for name in ("скорость печати", "количество ошибок"):
                bars[name] = find(app, lambda o, n=name: o.getRole() == pyatspi.ROLE_SCROLL_BAR
                                  and o.name == n)
            if all(bars.values()):
                break
        pump(0.1)
    missing = [n for n, b in bars.items() if b is None]
    if missing:
        fail(f"no scroll bar named {missing!r}")

    def expect(name, value, description):
        bar = bars[name]
        if not pump_until(lambda: bar.queryValue().currentValue == value, 5):
            fail(f"{name}: the value is {bar.queryValue().currentValue}, not {value}")
        print(f"{name}: {bar.queryValue().currentValue} {bar.description!r}", file=log)
        if not bar.description.startswith(description):
            fail(f"{name}: described as {bar.description!r}")

    expect("скорость печати", 0, "50 симв/мин")
    expect("количество ошибок", 30, "30 %")
    subprocess.run(["xte", "keydown Control_L", "key Up", "key Up", "key Down", "key Left",
                    "keyup Control_L"], check=True)
    expect("скорость печати", 1, "51 симв/мин")
    expect("количество ошибок", 29, "29 %")
    print("ok")
    sys.exit(0)


for event_type in ("object:text-caret-moved", "object:state-changed:showing",
                   "object:property-change:accessible-name", "object:text-changed",
                   "window:activate"):
    pyatspi.Registry.registerEventListener(on_event, event_type)

if len(sys.argv) > 2 and sys.argv[2] == "table":
    read_chart_table()
if len(sys.argv) > 2 and sys.argv[2] == "bars":
    read_setting_bars()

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

for name in ("Ф, A", "пробел"):
    if find(app, lambda o: o.name == name) is None:
        fail(f"no key cap named {name!r}")
dots = find(app, lambda o: o.name == "ошибки")
if dots is None:
    fail('no error indicator named "ошибки"')

# A menu item gives its key, which a screen reader says after the item's name.
for name, binding in (("Печать из файла", "Ctrl+O"), ("Выход", "Ctrl+Q"),
                      ("Работа над ошибками (F3)", "F3")):
    item = find(app, lambda o: o.name == name and o.getRole() == pyatspi.ROLE_MENU_ITEM)
    if item is None:
        fail(f"no menu item {name!r}")
    action = item.queryAction()
    given = [action.getKeyBinding(i) for i in range(action.nActions)]
    print(f"menu item {name!r}: keys {given!r}", file=log)
    if binding not in given:
        fail(f"the menu item {name!r} gives the keys {given!r}, not {binding!r}")

subprocess.run(["xte", "key a", "key b", "key c"], check=True)
if not pump_until(caret_moved_to_3):
    fail("no caret-moved event to 3")
# With a screen reader on and nothing set, the character to type next is said.
if not pump_until(next_char_said):
    fail(f"the next character was not said: {said()!r}")
if text.caretOffset != 3:
    fail(f"after three characters the caret is at {text.caretOffset}")

subprocess.run(["xte", "key x"], check=True)
# The announcement comes from the wrong key's handling: the caret has been moved by then if at all.
if not pump_until(announcements):
    fail("the wrong key was not announced")
print(f"announced: {announcements()[-1]!r}", file=log)
if not announcements()[-1].startswith("нужно d, ошибок 1 из 20 допустимых"):
    fail(f"the wrong key was announced as {announcements()[-1]!r}")
if dots.description != "ошибок 1 из 20 допустимых" or dots.queryValue().currentValue != 1:
    fail(f"the error dots read {dots.description!r}")
if text.caretOffset != 3:
    fail(f"a wrong key moved the caret to {text.caretOffset}")
print("ok")
