# SPDX-License-Identifier: GPL-3.0-or-later
"""What assistive technology sees of a running program, through AT-SPI (the accessibility bus).

  atspi.py ready                       starts the accessibility bus if needed and waits for it
  atspi.py buttons APP WINDOW          prints "role<TAB>name" of each push button in WINDOW
  atspi.py press APP WINDOW BUTTON     runs the button's one action, "Press"

Every wait is for a condition, bounded in time; a failure says what is missing and exits 1.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

BOUND_S = 10.0
# A condition that no event announces is checked again after this long at the latest.
RECHECK_MS = 50


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def until_event(events):
    """Runs the main loop until one of the accessibility events comes, or RECHECK_MS pass."""
    came = []

    def timed_out():
        came.append("time")
        return GLib.SOURCE_REMOVE

    def listener(event):
        came.append("event")

    timer = GLib.timeout_add(RECHECK_MS, timed_out)
    if events:
        pyatspi.Registry.registerEventListener(listener, *events)
    context = GLib.MainContext.default()
    while not came:
        context.iteration(True)
    if events:
        pyatspi.Registry.deregisterEventListener(listener, *events)
    if "time" not in came:
        GLib.source_remove(timer)


def wait_for(what, find, events=("window:create", "object:children-changed")):
    """Checks `find` whenever the bus reports a window made or a child added, until it finds."""
    end = time.monotonic() + BOUND_S
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        until_event(events)
    fail(f"no {what} within {BOUND_S:.0f} s")


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def window(app_name, title):
    def find():
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app is not None and app.name == app_name:
                for top in children(app):
                    if top is not None and top.name == title:
                        return top
        return None

    return wait_for(f"window '{title}' of '{app_name}'", find)


def buttons(top):
    found = []

    def walk(accessible):
        for child in children(accessible):
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                found.append(child)
            walk(child)

    walk(top)
    return found


def main(argv):
    if argv[:1] == ["ready"]:
        # No event comes before the registry is there.
        wait_for("accessibility registry", lambda: pyatspi.Registry.getDesktop(0), events=())
    elif argv[:1] == ["buttons"] and len(argv) == 3:
        for button in buttons(window(argv[1], argv[2])):
            print(f"{button.getRoleName()}\t{button.name}")
    elif argv[:1] == ["press"] and len(argv) == 4:
        matches = [b for b in buttons(window(argv[1], argv[2])) if b.name == argv[3]]
        if len(matches) != 1:
            fail(f"{len(matches)} buttons named '{argv[3]}'")
        action = matches[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if names != ["Press"]:
            fail(f"actions of '{argv[3]}' are {names}, not one 'Press'")
        if not action.doAction(0):
            fail(f"'{argv[3]}' refused its action")
    else:
        fail(f"usage: {__doc__}")


if __name__ == "__main__":
    main(sys.argv[1:])
