#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the running quiz on KWin's Wayland compositor with Wayland chosen, and checks that a
modal window the compositor minimises by a request of its own comes back: KWin's "Window
Minimize" shortcut, invoked over D-Bus, minimises the test window while a test runs, and then
the title window is brought to the front as a pupil would from the task bar. Each time the test
window must be back in front, not minimised, its choices intact; the test then ends with its
score. The windows are read and pressed through AT-SPI (KWin's virtual output has no keyboard
or pointer), their states in KWin through KWin scripts that print them.
usage: kwin.py KWIN_LOG WORK_FOLDER   (KWIN_LOG: where KWin writes what its scripts print)
"""

import json
import os
import subprocess
import sys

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

kwin_log, work = sys.argv[1], sys.argv[2]
scripts = 0


def call(destination, path, method, *arguments):
    result = subprocess.run(["gdbus", "call", "--session", "--dest", destination, "--object-path",
                             path, "--method", method, *arguments], capture_output=True,
                            text=True, timeout=10)
    if result.returncode != 0:
        raise RuntimeError(f"{method}: {result.stderr.strip()}")
    return result.stdout


def kwin_script(body):
    """Runs body as a KWin script; returns what it printed, each line a JSON value."""
    global scripts
    scripts += 1
    name = f"chemtest{scripts}"
    marker = f"{name}:"
    path = os.path.join(work, f"{name}.js")
    with open(path, "w", encoding="utf-8") as script:
        script.write(body.replace("PRINT(", f'print("{marker}" + '))
    number = call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.loadScript", path,
                  name).strip("(), \n")
    call("org.kde.KWin", f"/{number}", "org.kde.kwin.Script.run")
    # The script prints as it runs; the last line says it has finished.
    done = f'js: {marker}"done"'

    def printed():
        lines = open(kwin_log, encoding="utf-8", errors="replace").read().splitlines()
        return lines if done in lines else None
    lines = wait_for(f"KWin's script {name} to finish", printed, seconds=10)
    call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.unloadScript", name)
    return [json.loads(line[len(f"js: {marker}"):]) for line in lines
            if line.startswith(f"js: {marker}")][:-1]


def kwin_windows():
    """Each window KWin manages: its caption, whether minimised, whether active."""
    return kwin_script("""
for (const w of workspace.clientList())
    PRINT(JSON.stringify({caption: w.caption, minimized: w.minimized, active: w.active}));
PRINT(JSON.stringify("done"));
""")


def in_front(title):
    """The window of that title as KWin shows it, when it is the active one and not minimised."""
    found = [w for w in kwin_windows() if w["caption"] == title]
    return found[0] if len(found) == 1 and found[0]["active"] and not found[0]["minimized"] \
        else None


def activate(title):
    """Brings a window to the front as a click on its task bar entry does."""
    kwin_script(f"""
for (const w of workspace.clientList())
    if (w.caption == {json.dumps(title)})
        workspace.activeClient = w;
PRINT(JSON.stringify("done"));
""")


def watch_minimising():
    """A script that stays loaded and prints each window KWin minimises."""
    path = os.path.join(work, "minimised.js")
    with open(path, "w", encoding="utf-8") as script:
        script.write('workspace.clientMinimized.connect(w => print("minimised: " + w.caption));\n')
    number = call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.loadScript", path,
                  "chemtest-minimised").strip("(), \n")
    call("org.kde.KWin", f"/{number}", "org.kde.kwin.Script.run")


def minimised_count(title):
    lines = open(kwin_log, encoding="utf-8", errors="replace").read().splitlines()
    return lines.count(f"js: minimised: {title}")


def chosen(test):
    """The chosen choice of each of the twenty groups of the test window, -1 for none."""
    groups = collect(test, lambda acc: acc.childCount == 4 and all(
        c is not None and c.getRoleName() == "radio button" for c in acc))
    if len(groups) != 20:
        fail(f"twenty choice groups in the test window, not {len(groups)}")
    return [next((i for i, c in enumerate(g) if c.getState().contains(pyatspi.STATE_CHECKED)),
                 -1) for g in groups]


def expect_back(test, wanted, after):
    wait_for(f'"{TEST_WINDOW}" in front, not minimised, {after}',
             lambda: in_front(TEST_WINDOW), seconds=10)
    if chosen(test) != wanted:
        fail(f"the choices {wanted} {after}, not {chosen(test)}")
    print(f'"{TEST_WINDOW}" is back in front {after}, the test intact')


def main():
    wait_for("KWin's scripting on the session bus",
             lambda: kwin_windows() is not None, seconds=20)
    watch_minimising()
    connect()
    title = wait_for(f'the window "{TITLE_WINDOW}"', lambda: window(TITLE_WINDOW))
    press("Начать", title)
    test = wait_for(f'the window "{TEST_WINDOW}"', lambda: window(TEST_WINDOW_NAME))
    wait_for(f'"{TEST_WINDOW}" in front', lambda: in_front(TEST_WINDOW))

    # The first question answered right ("K"), through its radio button's action.
    choice = wait_for('the choice "K"', lambda: next(iter(collect(
        test, lambda acc: acc.getRoleName() == "radio button" and acc.name == "K")), None))
    choice.queryAction().doAction(0)
    wanted = [0] + [-1] * 19
    wait_for("the first choice chosen", lambda: chosen(test) == wanted)

    for attempt in (1, 2):
        call("org.kde.kglobalaccel", "/component/kwin",
             "org.kde.kglobalaccel.Component.invokeShortcut", "Window Minimize")
        wait_for(f'KWin to minimise "{TEST_WINDOW}" ({attempt})',
                 lambda: minimised_count(TEST_WINDOW) >= attempt)
        expect_back(test, wanted, f"after KWin's minimise ({attempt})")
        activate(TITLE_WINDOW)
        expect_back(test, wanted, f'after "{TITLE_WINDOW}" was brought to the front ({attempt})')

    press(RESULTS_WINDOW, test)
    results = wait_for(f'the window "{RESULTS_WINDOW}"', lambda: window(RESULTS_WINDOW))
    wanted_texts = ["Ваш балл 1", "Повторите тему"]
    wait_for(f"the results {wanted_texts}", lambda: [
        label.name for label in collect(results, lambda acc: acc.getRoleName() == "label")
    ] == wanted_texts)
    print(f"read the results: {' / '.join(wanted_texts)}")
    press("Закрыть", results)
    wait_for(f'"{TEST_WINDOW}" gone', lambda: window(TEST_WINDOW_NAME) is None)
    press("Выход", title)
    print("kwin.py: every step went as expected")


main()
