#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running quiz through AT-SPI, as a screen reader does, while a pupil takes a short
test with the keyboard: the windows by role and caption, the title window's panel caption and
picture, page 1's question on its choice group and around the focused choice, and the two lines of
the results. Prints what it read; exits non-zero at the first thing that is not as expected.
usage: screenreader.py   (with chemtest running on the accessibility bus and X display given)
"""

import os
import subprocess
import sys

import pyatspi

# accessibility.py beside this script, whatever folder it is started from; no bytecode left there.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from accessibility import (  # noqa: E402
    collect, connect, fail, named, press, search, showing, wait_for, window)

TITLE_WINDOW = "Тест по химии КСОШ №3"
TEST_WINDOW = "Тест по химии, 20 вопросов. Тальмина Р.А."
RESULTS_WINDOW = "Результат"
PANEL = "Кедровская средне общеобразовательная школа №3"
PICTURE = "Модель атома натрия"
PICTURE_DESCRIPTION = "Модель атома натрия над периодической таблицей"
PAGE_1 = "В 1, 1 из 20"
PAGE_20 = "В 20, 20 из 20"
QUESTION_1 = "Символ химического элемента калия:"
CHOICES_1 = ["K", "Ca", "Kr", "Cd"]
GROUP_1 = f"{QUESTION_1} Ответы: {', '.join(CHOICES_1)}"


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def read(what, text):
    print(f"read {what}: {text}")


def extents(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def check_tabs(test):
    """The strip holds the twenty tabs, and the scroll arrows only while they show; each tab
    that shows has its header's rectangle in the strip, above its page's question; one object
    is focused, and it has a name."""
    strip = search(test, lambda acc: acc.getRoleName() == "page tab list")
    tabs = [child for child in strip if child.getRoleName() == "page tab"]
    others = [child for child in strip if child.getRoleName() != "page tab"]
    if len(tabs) != 20 or any(not showing(arrow) for arrow in others):
        fail(f"20 page tabs and only arrows that show, not {len(tabs)} tabs and "
             f"{[(a.getRoleName(), showing(a)) for a in others]}")
    if tabs[19].name != PAGE_20:
        fail(f'page 20 named "{PAGE_20}", not {tabs[19].name!r}')
    sx, sy, sw, sh = extents(strip)
    for tab in tabs:
        x, y, w, h = extents(tab)
        if not showing(tab):
            continue
        if w <= 0 or h <= 0 or x < sx or y < sy or x + w > sx + sw or y + h > sy + sh:
            fail(f"tab {tab.name!r} inside the strip {(sx, sy, sw, sh)}, not at {(x, y, w, h)}")
    read("the tabs", f"{len(tabs)} in the strip {(sx, sy, sw, sh)}, first at {extents(tabs[0])}")
    label = search(tabs[0], lambda acc: acc.getRoleName() == "label")
    lx, ly, _, _ = extents(label)
    if ly < sy + sh:
        fail(f"page 1's question below its tab, not at {(lx, ly)}")
    focused = collect(test, lambda acc: acc.getState().contains(pyatspi.STATE_FOCUSED))
    if len(focused) != 1 or not focused[0].name:
        fail(f"one named object focused, not {[(f.getRoleName(), f.name) for f in focused]}")
    read("the focus", f"{focused[0].getRoleName()} {focused[0].name!r}")


def main():
    connect()

    title = wait_for(f'the window "{TITLE_WINDOW}"', lambda: window(TITLE_WINDOW, ["frame"]))
    read("title window", f"{title.getRoleName()} {title.name!r}")
    panel = search(title, named("label", PANEL))
    if panel is None:
        fail(f'the panel caption "{PANEL}" as a label')
    read("panel", f"{panel.getRoleName()} {panel.name!r}")
    picture = search(title, lambda acc: acc.getRoleName() == "image")
    if picture is None or picture.name != PICTURE or picture.description != PICTURE_DESCRIPTION:
        fail(f'the picture as an image named "{PICTURE}", described as "{PICTURE_DESCRIPTION}"')
    read("picture", f"{picture.getRoleName()} {picture.name!r} {picture.description!r}")
    if "Кедровская средне общеобразовательная школа №3" not in title.description:
        fail(f"the title window described by what it shows, not {title.description!r}")
    read("title window's description", repr(title.description))

    press("Начать", title)
    test = wait_for(f'the window "{TEST_WINDOW}"', lambda: window(TEST_WINDOW, ["dialog"]))
    read("test window", f"{test.getRoleName()} {test.name!r}")
    page = search(test, named("page tab", PAGE_1))
    if page is None:
        fail(f'page 1 named "{PAGE_1}"')
    check_tabs(test)
    group = search(page, lambda acc: acc.childCount == 4 and acc.name == GROUP_1)
    if group is None:
        fail(f'page 1\'s choice group named by its question and choices "{GROUP_1}"')
    read("page 1's choice group", f"{group.getRoleName()} {group.name!r}")
    choices = [child.name for child in group]
    if choices != CHOICES_1:
        fail(f"the choices {CHOICES_1}, not {choices}")
    read("its choices", ", ".join(choices))

    # The pupil chooses the first choice with its key; the focus goes to it.
    key("1")

    def focused_choice():
        choice = search(group, lambda acc: acc.getState().contains(pyatspi.STATE_FOCUSED))
        chosen = choice is not None and choice.getState().contains(pyatspi.STATE_CHECKED)
        return choice if chosen else None

    choice = wait_for(f'the choice "{CHOICES_1[0]}" focused and chosen', focused_choice)
    if choice.name != CHOICES_1[0] or choice.getRoleName() != "radio button":
        fail(f'the focused choice to be the radio button "{CHOICES_1[0]}", '
             f'not {choice.getRoleName()} "{choice.name}"')
    if choice.parent.name != GROUP_1:
        fail(f'the focused choice inside the group "{GROUP_1}", not {choice.parent.name!r}')
    read("the focused choice", f"{choice.getRoleName()} {choice.name!r} {choice.description!r}, "
         f"in {choice.parent.name!r}")

    key("Escape")
    results = wait_for(f'the window "{RESULTS_WINDOW}"', lambda: window(RESULTS_WINDOW, ["dialog"]))
    read("results window", f"{results.getRoleName()} {results.name!r}")
    lines = [label.name for label in collect(results, lambda acc: acc.getRoleName() == "label")]
    if lines != ["Ваш балл 1", "Повторите тему"]:
        fail(f'the results "Ваш балл 1" and "Повторите тему", not {lines}')
    read("the results", " / ".join(lines))

    press("Закрыть", results)
    wait_for(f'"{TEST_WINDOW}" gone', lambda: window(TEST_WINDOW, ["dialog"]) is None)
    press("Выход", title)
    print("screenreader: every text read as expected")


main()
