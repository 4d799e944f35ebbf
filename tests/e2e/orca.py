#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes a whole test as a blind pupil does, by keys alone, while Orca speaks, and checks what
Orca says at each step: the title window with what it shows, the test window with its name and
key instruction, each page by its tab with its place out of twenty, its question, its choices
and what is chosen, every change of a choice (by digit or arrow, from the tabs, the choices or
«Результат»), the results and the title window again; then the next test, opened with the focus
on «Результат», turned by Ctrl+Tab and answered there. Each step waits until its utterances
have been said in order, and fails if it hears a line twice, a line that is only a role, or a
phrase more often than it expects it (a nameless pane at all, the Latin caption of page 20, the
question again for a choice of the same group).
usage: orca.py SPEECH_FILE   (one utterance a line, as Orca's speech is written; chemtest and
                             Orca running on the X display given)
"""

import re
import subprocess
import sys
import time

QUESTIONS = {
    1: "Символ химического элемента калия:",
    2: "Название химического элемента Mg:",
    3: "Порядклвый номер (№) равен 4 у химического элемента:",
    20: "Неметалические свойства более выражены у атома:",
}
CHOICES = {
    1: ["K", "Ca", "Kr", "Cd"],
    2: ["молибден", "марганец", "магний", "менделевий"],
    3: ["гелия", "бериллия", "углерода", "водорода"],
    20: ["N", "F", "C", "O"],
}
TEST_WINDOW = "Тест по химии, 20 вопросов Тальмина Р.А."
INSTRUCTION = ("Выбор ответа: клавиши от 1 до 4; стрелки вниз и вправо выбирают следующий ответ, "
               "вверх и влево предыдущий. Следующая страница: Ctrl+Tab, предыдущая: "
               "Ctrl+Shift+Tab. Результат: Esc.")
TITLE_WINDOW = ["Тест по химии КСОШ №3", "Электронный тест по химии",
                "Периодическая система химических элементов Д.И.Менделеева",
                "Работа учителя химии Тальминой Р.А",
                "Кедровская средне общеобразовательная школа №3"]
# Orca's own words, in Russian.
DIALOG = "диалог"
FRAME = "рамка"
BUTTON = "нажимаемая кнопка"
TAB_STRIP = "список вкладок страницы"
TAB = "вкладка страницы"
GROUP = "панель"
RADIO = "радио-кнопка"
CHOSEN = "выбрано"
NOT_CHOSEN = "не выбрано"
LAYERED_PANE = "панель с уровнями"
ROLES = [DIALOG, FRAME, BUTTON, TAB_STRIP, TAB, GROUP, RADIO, LAYERED_PANE, "изображение", "метка"]
# Orca's echo of the keys pressed, which may come again with the next key.
KEY_ECHOES = ["табуляция", "левый control", "левый shift", "return", "escape", "пробел"]
# Page 20's tab shows a Latin B, which a Russian voice would read as an English letter.
LATIN_CAPTION = "B 20"


def tab(n):
    return f"В {n}, {n} из 20"


def listing(n):
    return f"Ответы: {', '.join(CHOICES[n])}"


def state(n, chosen=None):
    return "ничего не выбрано" if chosen is None else f"выбрано: {CHOICES[n][chosen]}"


def summary(n, chosen=None):
    return f"{listing(n)}; {state(n, chosen)}"


def strip(n, chosen=None):
    """The focus on the tab strip, page n in front: its tab, its question, its choices."""
    return [f"{tab(n)} {TAB_STRIP}", QUESTIONS[n], summary(n, chosen)]


def turned(n):
    """Page n come to the front with the focus on the tabs."""
    return [f"{tab(n)} {TAB}", QUESTIONS[n], summary(n)]


def group(n):
    """The group of page n entered: its question, caption and choices."""
    return [f"{QUESTIONS[n]} {listing(n)} {GROUP}"]


def page(n):
    """Page n come to the front with the focus in a page: its tab, then the group the focus is
    in or goes into."""
    return [f"{tab(n)} {TAB}"] + group(n)


def choice(n, index, chosen=True):
    return [CHOICES[n][index], f"{CHOSEN if chosen else NOT_CHOSEN} {RADIO}", f"{index + 1} из 4"]


def question(n):
    return [QUESTIONS[n]]


# (what the pupil does, the keys, what Orca says in this order, what it says no more often than
# there)
STEPS = [
    ("Tab to «Начать»", ["Tab"], [f"Начать {BUTTON}"], []),
    ("Enter opens the test", ["Return"], [TEST_WINDOW, DIALOG, INSTRUCTION] + strip(1),
     question(1)),
    # Flat review reads the window line by line from the focus: the tab strip's line holds every
    # page's tab, then come the question and the choices below it.
    ("Flat review: the tabs' line, each page out of twenty", ["KP_Up"],
     [tab(n) for n in range(1, 21)], []),
    ("Flat review: the next line is the question", ["KP_Page_Up"], question(1), question(1)),
    ("Flat review: then the first choice", ["KP_Page_Up"], [f"{NOT_CHOSEN} {CHOICES[1][0]}"], []),
    ("Down on the tabs chooses the first", ["Down"], page(1) + choice(1, 0), question(1)),
    ("Down chooses the next", ["Down"], choice(1, 1), question(1)),
    ("Up chooses the previous", ["Up"], choice(1, 0), question(1) + [NOT_CHOSEN]),
    ("Tab to «Результат»", ["Tab"], [f"Результат {BUTTON}"], []),
    ("Ctrl+Tab from «Результат» to page 2", ["ctrl+Tab"], turned(2), question(2)),
    ("3 chooses магний", ["3"], group(2) + choice(2, 2), question(2)),
    ("Ctrl+Tab from a choice to page 3", ["ctrl+Tab"], page(3) + [state(3)], question(3)),
    ("Down into the choices chooses", ["Down"], choice(3, 0), question(3)),
    ("2 on the focused choice chooses the second", ["2"], choice(3, 1), question(3)),
    ("Ctrl+Shift+Tab to page 2", ["ctrl+shift+Tab"], page(2) + choice(2, 2), question(2)),
    ("Ctrl+Shift+Tab to page 1", ["ctrl+shift+Tab"], page(1) + choice(1, 0), question(1)),
    ("Ctrl+Shift+Tab round to page 20", ["ctrl+shift+Tab"], page(20) + [state(20)],
     question(20)),
    ("Up chooses the last", ["Up"], choice(20, 3), question(20)),
    ("Up chooses the previous", ["Up"], choice(20, 2), question(20)),
    ("2 chooses F", ["2"], choice(20, 1), question(20)),
    ("Shift+Tab to the tabs", ["shift+Tab"], strip(20, 1), question(20)),
    ("Ctrl+Tab on the tabs, round to page 1", ["ctrl+Tab"], turned(1)[:2] + [summary(1, 0)],
     question(1)),
    ("Right on the tabs chooses the next", ["Right"], group(1) + choice(1, 1),
     question(1)),
    ("Left chooses the previous", ["Left"], choice(1, 0), question(1)),
    ("Esc shows the result", ["Escape"],
     [f"Результат {DIALOG}", "Ваш балл 4", "Повторите тему", f"Закрыть {BUTTON}"], []),
    ("Enter closes it", ["Return"], TITLE_WINDOW[:1] + [FRAME] + TITLE_WINDOW[1:] +
     [f"Начать {BUTTON}"], []),
    ("Enter opens the next test on page 1", ["Return"],
     [TEST_WINDOW, DIALOG, INSTRUCTION] + page(1) + [state(1)], question(1)),
    ("Tab to «Результат»", ["Tab"], [f"Результат {BUTTON}"], []),
    ("Space ends the test", ["space"], [f"Результат {DIALOG}", "Ваш балл 0"], []),
    ("Enter closes it", ["Return"], [FRAME, f"Начать {BUTTON}"], []),
    ("Enter opens the next test on «Результат»", ["Return"],
     [TEST_WINDOW, DIALOG, INSTRUCTION, f"Результат {BUTTON}"], []),
    ("Ctrl+Tab turns to page 2", ["ctrl+Tab"], turned(2), question(2)),
    ("3 answers page 2", ["3"], group(2) + choice(2, 2), question(2)),
    ("Esc scores page 2's answer", ["Escape"], [f"Результат {DIALOG}", "Ваш балл 1"], []),
    ("Enter closes it", ["Return"], [FRAME, f"Начать {BUTTON}"], []),
    ("Shift+Tab to «Выход»", ["shift+Tab"], [f"Выход {BUTTON}"], []),
]


def said(path, start=0):
    """The utterances from the start-th on, joined and with Orca's full stops and the speech
    module's line breaks taken out."""
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    text = " ".join(lines[start:])
    text = re.sub(r"\.(\s|$)", r"\1", text)
    return len(lines), re.sub(r"\s+", " ", text).strip()


def plain(phrase):
    # Orca writes the number sign as "No".
    phrase = phrase.replace("№", "No")
    return re.sub(r"\s+", " ", re.sub(r"\.(\s|$)", r"\1", phrase)).strip()


def spaceless(text):
    """Text without its spaces: the speech module may split a long utterance inside a word."""
    return "".join(plain(text).split())


def in_order(text, phrases):
    """Whether text holds the phrases in this order; the first one missing, or None."""
    at = 0
    text = spaceless(text)
    for phrase in phrases:
        found = text.find(spaceless(phrase), at)
        if found < 0:
            return phrase
        at = found + len(spaceless(phrase))
    return None


def fail(step, what, text):
    print(f"FAIL: {step}: {what}", file=sys.stderr)
    print(f"Orca said: {text!r}", file=sys.stderr)
    sys.exit(1)


def hear(path, start, step, phrases, seconds=20):
    deadline = time.monotonic() + seconds
    while True:
        _, text = said(path, start)
        missing = in_order(text, phrases)
        if missing is None:
            return
        if time.monotonic() > deadline:
            fail(step, f"expected to hear {missing!r} (in the order {phrases})", text)
        time.sleep(0.1)


def check_lines(step, lines, text):
    """No utterance twice within a step, and none that is only a role, the name missing."""
    seen = set()
    for line in lines:
        said_line = plain(line)
        if not said_line:
            continue
        if said_line in (plain(role) for role in ROLES):
            fail(step, f"heard a role without a name: {line!r}", text)
        if said_line in seen and said_line not in KEY_ECHOES:
            fail(step, f"heard {line!r} twice", text)
        seen.add(said_line)


def main():
    path = sys.argv[1]
    # The title window opens with the focus on «Выход», having said what it shows.
    hear(path, 0, "start", TITLE_WINDOW[:1] + [FRAME] + TITLE_WINDOW[1:] + [f"Выход {BUTTON}"])
    marks = []
    for step, keys, phrases, _ in STEPS:
        start, _ = said(path)
        marks.append(start)
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True)
        hear(path, start, step, phrases)
    marks.append(None)
    # What was said between one step's keys and the next's belongs to that step.
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    for i, (step, keys, phrases, limited) in enumerate(STEPS):
        step_lines = lines[marks[i]:marks[i + 1]]
        text = plain(" ".join(step_lines))
        print(f"{step} ({' '.join(keys)}): {text}")
        check_lines(step, step_lines, text)
        expected = plain(" ".join(phrases))
        # A nameless pane is never worth saying.
        for phrase in limited + [LAYERED_PANE, LATIN_CAPTION]:
            times = spaceless(expected).count(spaceless(phrase))
            if spaceless(text).count(spaceless(phrase)) > times:
                fail(step, f"expected to hear {phrase!r} {times} times, not more", text)
    print("orca: every step said as expected")


main()
