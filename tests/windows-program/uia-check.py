#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks one reading of uia-read.exe (a window and every native window inside it, one line
each: depth, control type, name, full description, help text, has the focus) for the step of
uia-check.sh it was taken at. Every description must be the help text too, and one named
element inside the window must have the focus. Prints why it fails and exits 1; with --show, prints the reading's
key lines.
usage: uia-check.py STEP READING [--show]
"""

import sys

# UI Automation's control type numbers.
BUTTON, GROUP, IMAGE, RADIO, TABS, TAB, WINDOW = 50000, 50026, 50006, 50013, 50018, 50019, 50032

GROUP_2 = "Название химического элемента Mg: Ответы: молибден, марганец, магний, менделевий"


def element(line):
    depth, kind, name, full, help_text, focused = line.split("\t")
    return {"depth": int(depth), "type": int(kind), "name": name, "full": full.replace("\\n", "\n"),
            "help": help_text.replace("\\n", "\n"), "focused": focused == "1"}


def check(step, elements):
    """Why the reading is wrong for step, or None."""
    if not elements or elements[0]["type"] != WINDOW:
        return "the window itself first, as a window"
    for e in elements:
        if e["full"] != e["help"]:
            return f"the help text the same as the full description: {e}"
    # The window holds the focus of what is inside it.
    focused = [e for e in elements[1:] if e["focused"]]
    if len(focused) != 1 or not focused[0]["name"]:
        return f"one named element with the focus, not {focused}"
    focus = focused[0]
    top = elements[0]

    def focus_is(kind, name, full=None):
        if focus["type"] != kind or focus["name"] != name or (full is not None and
                                                               focus["full"] != full):
            return f"the focus on {kind} {name!r} {full!r}, not {focus}"
        return None

    if step == "title":
        if "Кедровская средне общеобразовательная школа №3" not in top["full"]:
            return f"the title window described by what it shows, not {top['full']!r}"
        pictures = [e for e in elements if e["type"] == IMAGE]
        if [(p["name"], p["full"]) for p in pictures] != [
                ("Модель атома натрия", "Модель атома натрия над периодической таблицей")]:
            return f"the picture named and described, not {pictures}"
        return focus_is(BUTTON, "Выход")
    if step in ("test", "first-choice", "page-2", "result-button"):
        if top["name"] != "Тест по химии, 20 вопросов. Тальмина Р.А." or "Ctrl+Tab" not in top["full"]:
            return f"the test window named as the test and telling the keys, not {top}"
        # A page gets its native window once it is first shown.
        tabs = [e for e in elements if e["type"] == TAB]
        names = sorted(t["name"] for t in tabs)
        shown = 2 if step == "page-2" or step == "result-button" else 1
        expected = sorted(f"В {n}, {n} из 20" for n in range(1, shown + 1))
        if names != expected or not all(t["full"] for t in tabs):
            return f"the pages shown as described page tabs, «В n, n из 20», not {names}"
        places = sorted({e["full"] for e in elements if e["type"] == RADIO})
        if places != [f"{k} из 4" for k in range(1, 5)]:
            return f"the choices described by their places, not {places}"
        if step == "test":
            return focus_is(TABS, "В 1, 1 из 20")
        if step == "first-choice":
            return focus_is(RADIO, "K", "1 из 4")
        if step == "page-2":
            return focus_is(GROUP, GROUP_2, "ничего не выбрано")
        return focus_is(BUTTON, "Результат")
    if step == "results":
        if top["name"] != "Результат" or "Ваш балл 1\nПовторите тему" not in top["full"]:
            return f"the results window described by its two lines, not {top}"
        return focus_is(BUTTON, "Закрыть")
    return f"a known step, not {step!r}"


def main():
    step, path = sys.argv[1], sys.argv[2]
    with open(path, encoding="utf-8") as f:
        elements = [element(line) for line in f.read().splitlines() if line]
    why = check(step, elements)
    if why is not None:
        print(f"{step}: expected {why}", file=sys.stderr)
        sys.exit(1)
    if "--show" in sys.argv:
        top = elements[0]
        focus = next(e for e in elements[1:] if e["focused"])
        print(f"{step}: window {top['name']!r} ({len(elements)} elements), focus on "
              f"{focus['type']} {focus['name']!r} {focus['full']!r}")


main()
