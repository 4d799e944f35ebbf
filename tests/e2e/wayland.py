#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the running quiz on a Wayland desktop (weston on a private Xvfb, with Xwayland) and
checks what the platform it runs on promises. Keys and clicks go to the Xvfb weston draws into,
as a pupil's would; the windows are read through AT-SPI, the places weston gives them from its
scene graph.
  x11      the platform left to the program: it is on Xwayland, each window asks for its
           design place, each modal window is transient for the window it blocks, and a test
           taken with keys gives its score
  wayland  Wayland chosen: while a test runs, the compositor maximises the test window and Qt's
           title bar minimises it, the blocked title window's close box is clicked and the title
           window minimised; the test then ends with its score, the title window comes back,
           and the Wayland protocol log shows the application id and each modal window's parent
usage: wayland.py x11|wayland PROTOCOL_LOG   (environment: OUTPUT_DISPLAY, the Xvfb)
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

# accessibility.py beside this script, whatever folder it is started from; no bytecode left there.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from accessibility import collect, connect, fail, press, wait_for, window  # noqa: E402

TITLE_WINDOW = "Тест по химии КСОШ №3"
TEST_WINDOW = "Тальмина Р.А."
# The test window's caption is the teacher's name; a screen reader hears what the window is.
TEST_WINDOW_NAME = "Тест по химии, 20 вопросов. Тальмина Р.А."
RESULTS_WINDOW = "Результат"
RIGHT = [0, 2, 1, 1, 2, 0, 1, 2, 0, 1, 1, 0, 1, 1, 1, 2, 2, 0, 1, 1]
OUTPUT = {**os.environ, "DISPLAY": os.environ["OUTPUT_DISPLAY"]}


def key(*keys):
    # One key at a time with a pause, as a hand types: each goes through the compositor.
    for k in keys:
        subprocess.run(["xdotool", "key", k], check=True, env=OUTPUT)
        time.sleep(0.05)


def point(x, y):
    """Puts weston's pointer at x, y of its output: from outside it, where it is told the place."""
    subprocess.run(["xdotool", "mousemove", "1060", "800", "sleep", "0.2", "mousemove", str(x),
                    str(y), "sleep", "0.3"], check=True, env=OUTPUT)


def click(x, y):
    point(x, y)
    subprocess.run(["xdotool", "click", "1"], check=True, env=OUTPUT)


def chosen(test):
    """The chosen choice of each of the twenty groups of the test window, -1 for none."""
    groups = collect(test, lambda acc: acc.childCount == 4 and all(
        c is not None and c.getRoleName() == "radio button" for c in acc))
    if len(groups) != 20:
        fail(f"twenty choice groups in the test window, not {len(groups)}")
    return [next((i for i, c in enumerate(g) if c.getState().contains(pyatspi.STATE_CHECKED)),
                 -1) for g in groups]


def answer(front, pages):
    """Answers the given pages with keys, from the page in front on; returns the new front."""
    for page, choice in pages:
        while front != page:
            key("ctrl+Tab")
            front = front % 20 + 1
        key(str(choice + 1))
    return front


def expect_chosen(test, wanted, when):
    seen = []

    def same():
        seen[:] = chosen(test)
        return seen == wanted
    deadline = time.monotonic() + 10
    while not same():
        if time.monotonic() > deadline:
            fail(f"the choices {wanted} {when}, not {seen}")
        time.sleep(0.1)


def results_read(score, grade):
    results = wait_for(f'the window "{RESULTS_WINDOW}"', lambda: window(RESULTS_WINDOW))
    wanted = [f"Ваш балл {score}", grade]
    wait_for(f"the results {wanted}", lambda: [
        label.name for label in collect(results, lambda acc: acc.getRoleName() == "label")
    ] == wanted)
    print(f"read the results: {' / '.join(wanted)}")
    return results


def scene_windows():
    """Title, position and size of each window in weston's scene graph, topmost first;
    minimised windows are not in it."""
    text = subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True,
                          timeout=10).stdout
    found = {}
    for match in re.finditer(r"top-level window '([^']*)'.*\n\s*position: \((-?\d+), (-?\d+)\) "
                             r"-> \((-?\d+), (-?\d+)\)", text):
        title, x0, y0, x1, y1 = match.group(1), *map(int, match.groups()[1:])
        found[title] = (x0, y0, x1 - x0, y1 - y0)
    return found


def above(title, x, y):
    """The window over the point x, y of window `title`, if any."""
    for other, (ox, oy, ow, oh) in scene_windows().items():
        if other == title:
            return None
        if ox <= x < ox + ow and oy <= y < oy + oh:
            return other
    return None


def click_handed_on(x, y):
    """Clicks at x, y and returns once weston has handed the release on to its client (the
    program, or Xwayland for it), which it does only after it has done what the press asked of
    it (activating and raising), as its protocol dump shows."""
    with tempfile.NamedTemporaryFile(mode="r", suffix=".log") as dump:
        reader = subprocess.Popen(["weston-debug", "proto"], stdout=dump, stderr=subprocess.STDOUT)
        try:
            # The dump opens with the reader's own requests: from then on it sees everything.
            wait_for("weston's protocol dump", lambda: os.path.getsize(dump.name) > 0)
            click(x, y)
            wait_for("weston handing the click's release on", lambda: re.search(
                r" ev wl_pointer@\d+\.button\(\d+, \d+, \d+, 0\)", open(dump.name).read()))
        finally:
            reader.terminate()
            reader.wait()


def stays_over(blocked, modal):
    """A click on the blocked window, where the modal one leaves it free, raises it no higher
    than the modal window: the compositor keeps a window over the one it is tied to."""
    places = scene_windows()
    x, y, w, h = places[blocked]
    free = next(((px, py) for py in range(y + 40, y + h, 20) for px in range(x + 10, x + w, 20)
                 if above(blocked, px, py) is None), None)
    if free is None:
        fail(f'some part of "{blocked}" free of other windows to click on')
    click_handed_on(*free)
    order = list(scene_windows())
    if order.index(modal) > order.index(blocked):
        fail(f'"{modal}" still over "{blocked}" after a click on "{blocked}", not {order}')
    print(f'"{modal}" stays over "{blocked}" after a click on it')
    point(1010, 750)


def x_window(title):
    ids = subprocess.run(["xdotool", "search", "--name", f"^{re.escape(title)}$"],
                         capture_output=True, text=True).stdout.split()
    return int(ids[0]) if len(ids) == 1 else None


def xprop(window_id, name):
    return subprocess.run(["xprop", "-id", str(window_id), name], capture_output=True,
                          text=True).stdout


def transient_for(window_id):
    match = re.search(r"window id # (0x[0-9a-f]+)", xprop(window_id, "WM_TRANSIENT_FOR"))
    return int(match.group(1), 16) if match else None


# The test window centred on weston's 1024x768 output: weston's window manager tells no frame,
# so the 710x300 client is the whole window, at 157,234.
CENTRED_TEST_WINDOW = (157, 234)


def asks_for(window_id, title, place):
    """The window asks the window manager for its design place, or the centred one."""
    hints = xprop(window_id, "WM_NORMAL_HINTS")
    location = re.search(r"user specified location: (-?\d+), (-?\d+)", hints)
    size = re.search(r"user specified size: (\d+) by (\d+)", hints)
    if not location or not size:
        fail(f'"{title}" to ask for a place and a size: {hints}')
    asked = tuple(map(int, location.groups()))
    if asked != place:
        fail(f'"{title}" to ask for {place}, not {asked}')
    print(f'"{title}" asks for {place[0]}, {place[1]}')


def x11_case():
    title = wait_for(f'the window "{TITLE_WINDOW}"', lambda: window(TITLE_WINDOW))
    title_id = wait_for(f'"{TITLE_WINDOW}" as a window of Xwayland', lambda: x_window(TITLE_WINDOW))
    print(f'"{TITLE_WINDOW}" is X window {title_id:#x}')
    asks_for(title_id, TITLE_WINDOW, (235, 138))

    # Focus starts on "Выход": Tab to "Начать", Enter starts the test.
    key("Tab", "Return")
    test = wait_for(f'the window "{TEST_WINDOW}"', lambda: window(TEST_WINDOW_NAME))
    test_id = wait_for(f'"{TEST_WINDOW}" as a window of Xwayland', lambda: x_window(TEST_WINDOW))
    if transient_for(test_id) != title_id:
        fail(f'"{TEST_WINDOW}" transient for {title_id:#x}: {xprop(test_id, "WM_TRANSIENT_FOR")}')
    print(f'"{TEST_WINDOW}" {test_id:#x} is transient for "{TITLE_WINDOW}" {title_id:#x}')
    asks_for(test_id, TEST_WINDOW, CENTRED_TEST_WINDOW)
    stays_over(TITLE_WINDOW, TEST_WINDOW)

    # Twelve right, four wrong, four left empty: 12 points.
    pages = [(n, RIGHT[n - 1]) for n in range(1, 13)] + \
        [(n, (RIGHT[n - 1] + 1) % 4) for n in range(13, 17)]
    answer(1, pages)
    expect_chosen(test, [c for _, c in pages] + [-1] * 4, "after the keys")
    key("Escape")
    results_read(12, "Удовлетворительно")
    results_id = wait_for(f'"{RESULTS_WINDOW}" as a window of Xwayland',
                          lambda: x_window(RESULTS_WINDOW))
    if transient_for(results_id) != test_id:
        fail(f'"{RESULTS_WINDOW}" transient for {test_id:#x}: '
             f'{xprop(results_id, "WM_TRANSIENT_FOR")}')
    print(f'"{RESULTS_WINDOW}" {results_id:#x} is transient for "{TEST_WINDOW}" {test_id:#x}')
    asks_for(results_id, RESULTS_WINDOW, (181, 150))
    key("Return")
    wait_for(f'"{TEST_WINDOW}" gone', lambda: window(TEST_WINDOW_NAME) is None)
    press("Выход", title)


def test_window_placed(what):
    """The test window where weston shows it, at its own size, not maximised: its 710x300
    client area in the border and title bar that Qt draws (3 pixels each side, 30 on top)."""
    def placed():
        place = scene_windows().get(TEST_WINDOW)
        return place if place is not None and place[2:] == (716, 333) else None
    return wait_for(f'"{TEST_WINDOW}" on the screen at its own size of 716x333 {what}', placed)


def running(pid):
    try:
        os.kill(pid, 0)
        return True
    except ProcessLookupError:
        return False


def maximised_configures(log):
    """How many configures in the protocol log give a toplevel states and a size larger than
    the test window: weston's maximised state."""
    text = open(log, encoding="utf-8", errors="replace").read()
    return sum(1 for w, h in re.findall(
        r"xdg_toplevel@\d+\.configure\((\d+), (\d+), array\[[1-9]", text)
        if int(w) > 716 and int(h) > 333)


def parents(log):
    """Each set_parent in the protocol log, as (line, child's title, parent's title)."""
    lines = open(log, encoding="utf-8", errors="replace").read().splitlines()
    titles = {}
    found = []
    for i, line in enumerate(lines):
        match = re.search(r'-> (xdg_toplevel@\d+)\.set_title\("(.*)"\)', line)
        if match:
            titles[match.group(1)] = match.group(2)
        match = re.search(r"-> (xdg_toplevel@\d+)\.set_parent\((xdg_toplevel@\d+)\)", line)
        if match:
            child = next((m.group(1) for m in (re.search(
                rf'-> {match.group(1)}\.set_title\("(.*)"\)', later) for later in lines[i:])
                if m), None)
            found.append((line.strip(), child, titles.get(match.group(2))))
    return found


def wayland_case(log, pid):
    title = wait_for(f'the window "{TITLE_WINDOW}"', lambda: window(TITLE_WINDOW))
    press("Начать", title)
    test = wait_for(f'the window "{TEST_WINDOW}"', lambda: window(TEST_WINDOW_NAME))
    test_window_placed("after \"Начать\"")
    stays_over(TITLE_WINDOW, TEST_WINDOW)
    pages = [(n, RIGHT[n - 1]) for n in range(1, 7)]
    front = answer(1, pages)
    wanted = [c for _, c in pages] + [-1] * 14
    expect_chosen(test, wanted, "after the first keys")

    # The compositor's own request: weston maximises the focused window on Super+Shift+M.
    key("super+shift+m")
    wait_for("weston's configure of a maximised window, larger than the test window, in the "
             "protocol log", lambda: maximised_configures(log) > 0, seconds=10)
    # Each answer below is drawn at once, the first frame after the request.
    pages += [(7, RIGHT[6])]
    front = answer(front, pages[-1:])
    wanted = [c for _, c in pages] + [-1] * 13
    expect_chosen(test, wanted, "after weston's maximise")
    test_window_placed("after weston's maximise")
    if not running(pid):
        fail("the program still running after weston maximised the test window")
    print("weston's maximise: the test window stays at its size, the test intact")

    # Qt's own title bar: its buttons' centres lie 15 pixels down, 17 (close), 40 (maximise)
    # and 63 (minimise) pixels left of the frame's right edge.
    x, y, w, _ = test_window_placed("before the title bar's minimise")
    click(x + w - 63, y + 15)
    wait_for("the request to minimise in the protocol log",
             lambda: "set_minimized()" in open(log, errors="replace").read(), seconds=10)
    test_window_placed("after the title bar's minimise")
    # The rest of the test with keys: pages 8 to 10 right, 11 wrong: 10 points.
    pages += [(n, RIGHT[n - 1]) for n in range(8, 11)] + [(11, (RIGHT[10] + 1) % 4)]
    answer(front, pages[-4:])
    wanted = [c for _, c in pages] + [-1] * 9
    expect_chosen(test, wanted, "after the title bar's minimise")
    if not running(pid):
        fail("the program still running after the title bar's minimise")
    print("the title bar's minimise: the test window is back, the test intact")

    # The title window's close box does nothing while the test blocks it; its minimise takes it
    # off the screen until the test ends.
    x, y, w, _ = wait_for(f'"{TITLE_WINDOW}" on the screen', lambda: scene_windows().get(
        TITLE_WINDOW))
    for buttons_right in (x + w - 17, x + w - 63):
        if above(TITLE_WINDOW, buttons_right, y + 15):
            fail(f'the title bar of "{TITLE_WINDOW}" free to click: weston put '
                 f'"{above(TITLE_WINDOW, buttons_right, y + 15)}" over it')
    click(x + w - 17, y + 15)
    # The minimise clicked next reaches the program after the close box and is answered only
    # by a program still running with the window still there: once it is minimised, the close
    # box has had its moment. The window back at the end of the test shows it was not closed.
    before = open(log, errors="replace").read().count("set_minimized()")
    click(x + w - 63, y + 15)
    wait_for(f'"{TITLE_WINDOW}" minimised after its close box', lambda: open(
        log, errors="replace").read().count("set_minimized()") > before and
        TITLE_WINDOW not in scene_windows())
    if not running(pid):
        fail(f'the program still running after the close box of "{TITLE_WINDOW}" during the test')
    test_window_placed(f'after minimising "{TITLE_WINDOW}"')
    print(f'"{TITLE_WINDOW}": its close box blocked, minimised during the test')

    point(1010, 750)
    key("Escape")
    results = results_read(10, "Удовлетворительно")
    press("Закрыть", results)
    wait_for(f'"{TEST_WINDOW}" gone', lambda: window(TEST_WINDOW_NAME) is None)
    wait_for(f'"{TITLE_WINDOW}" back on the screen when the test has ended',
             lambda: TITLE_WINDOW in scene_windows())

    protocol = open(log, encoding="utf-8", errors="replace").read()
    if 'set_app_id("chemtest")' not in protocol:
        fail('set_app_id("chemtest") in the protocol log')
    ties = parents(log)
    for line, child, parent in ties:
        print(f"protocol: {line}   ({child} -> {parent})")
    for child, parent in [(TEST_WINDOW, TITLE_WINDOW), (RESULTS_WINDOW, TEST_WINDOW)]:
        if not any(c == child and p == parent for _, c, p in ties):
            fail(f'"{child}" sent with set_parent to "{parent}"')
        if any(c == child and p != parent for _, c, p in ties):
            fail(f'"{child}" sent with set_parent to "{parent}" only')
    press("Выход", title)


def main():
    mode, log = sys.argv[1], sys.argv[2]
    pid = connect().get_process_id()
    # Keys reach weston's window on the Xvfb only with the pointer over it.
    point(1010, 750)
    if mode == "x11":
        x11_case()
    else:
        wayland_case(log, pid)
    print(f"wayland.py {mode}: every step went as expected")


main()
