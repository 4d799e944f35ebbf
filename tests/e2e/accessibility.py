# SPDX-License-Identifier: GPL-3.0-or-later
"""Imported by screenreader.py and wayland.py: the running quiz read through AT-SPI.
  connect()                  waits for chemtest on the accessibility bus; later failures print
                             its tree
  fail(what)                 prints "FAIL: expected what" and the tree, and exits 1
  wait_for(what, find)       find() again and again until it gives something; fails after 20 s
  search / collect           the first / every object below one that passes a test
  window(name, roles=None)   the showing top-level window of that caption, or None
  press(name, where)         a push button below where, once it is there, pressed
"""

import sys
import time

import pyatspi

app = None


def describe(acc, depth=0, lines=None):
    """The tree below acc, one line per object: role, name and description."""
    lines = [] if lines is None else lines
    lines.append(f"{'  ' * depth}{acc.getRoleName()} {acc.name!r} {acc.description!r}")
    for child in acc:
        if child is not None:
            describe(child, depth + 1, lines)
    return lines


def fail(what):
    print(f"FAIL: expected {what}", file=sys.stderr)
    if app is not None:
        print("the program's tree:", file=sys.stderr)
        try:
            lines = describe(app)[:80]
        except Exception as error:  # the program gone or stuck: the failure still stands
            lines = [f"(not readable: {error})"]
        for line in lines:
            print(line, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # an object gone while being read; read again
            found = None
        # Not truth: an object without children may count as false.
        if found is not None and found is not False:
            return found
        time.sleep(0.1)
    fail(what)


def connect():
    global app
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("chemtest on the accessibility bus",
                   lambda: next((a for a in desktop if a is not None and a.name == "chemtest"),
                                None))
    return app


def search(acc, test):
    """The first object below acc, depth first, that passes test."""
    for child in acc:
        if child is None:
            continue
        if test(child):
            return child
        found = search(child, test)
        if found is not None:
            return found
    return None


def collect(acc, test):
    """Every object below acc, depth first, that passes test."""
    found = []
    for child in acc:
        if child is not None:
            if test(child):
                found.append(child)
            found += collect(child, test)
    return found


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def named(role, name):
    return lambda acc: acc.getRoleName() == role and acc.name == name


def window(name, roles=None):
    """The showing top-level window of that caption, or None; given roles, it fails when the
    window has another role."""
    for child in app:
        if child is not None and child.name == name and showing(child):
            if roles is not None and child.getRoleName() not in roles:
                fail(f'"{name}" announced as one of {roles}, not as {child.getRoleName()}')
            return child
    return None


def press(button_name, where):
    button = wait_for(f'a push button "{button_name}"',
                      lambda: search(where, named("push button", button_name)))
    button.queryAction().doAction(0)
