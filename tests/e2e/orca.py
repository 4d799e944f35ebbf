#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes a whole test as a blind pupil does, by keys alone, while Orca speaks, and checks what
Orca says at each step: the test window with its key instruction, each page by its tab with its
question, each choice once with its place, the results and the title window again. Each step
waits until its utterances have been said in order, and fails if it hears a phrase more often
than it expects it (a nameless pane at all, or the question again for a choice of the same
group).
usage: orca.py SPEECH_FILE   (one utterance a line, as Orca's speech is written; chemtest and
                             Orca running on the X display given)
"""

import re
import subprocess
import sys
import time

QUESTION_1 = "Символ химического элемента калия:"
QUESTION_2 = "Название химического элемента Mg:"
QUESTION_20 = "Неметалические свойства более выражены у атома:"
INSTRUCTION = ("Выбор ответа: клавиши от 1 до 4 или стрелки и пробел. Следующая страница: "
               "Ctrl+Tab, предыдущая: Ctrl+Shift+Tab. Результат: Esc.")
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


def page(caption, question):
    """A page come to the front: its tab, then its question on the group the focus is in."""
    return [f"{caption} {TAB} {question} {GROUP}"]


def choice(text, chosen, place):
    return [f"{text} {CHOSEN if chosen else NOT_CHOSEN} {RADIO} {place} из 4"]


# (what the pupil does, the keys, what Orca says in this order, what it says no more often than
# there)
STEPS = [
    ("Tab to «Начать»", ["Tab"], [f"Начать {BUTTON}"], []),
    ("Enter opens the test", ["Return"],
     ["Тальмина Р.А.", DIALOG, INSTRUCTION, f"В 1 {TAB_STRIP} {QUESTION_1}"], [QUESTION_1]),
    ("Tab: nothing chosen, so on to «Результат»", ["Tab"], [f"Результат {BUTTON}"], []),
    ("Shift+Tab back to the tabs", ["shift+Tab"], [f"В 1 {TAB_STRIP} {QUESTION_1}"], []),
    ("1 chooses K", ["1"], page("В 1", QUESTION_1) + choice("K", True, 1), [QUESTION_1]),
    ("Ctrl+Tab to page 2", ["ctrl+Tab"], page("В 2", QUESTION_2), [QUESTION_2]),
    ("Down into the choices", ["Down"], choice("молибден", False, 1), [QUESTION_2]),
    ("Down", ["Down"], choice("марганец", False, 2), [QUESTION_2]),
    ("Down", ["Down"], choice("магний", False, 3), [QUESTION_2]),
    ("Space chooses", ["space"], [CHOSEN], [NOT_CHOSEN, QUESTION_2]),
    ("Tab to «Результат»", ["Tab"], [f"Результат {BUTTON}"], []),
    ("Shift+Tab back to the chosen choice", ["shift+Tab"],
     page("В 2", QUESTION_2) + choice("магний", True, 3), [QUESTION_2]),
    ("Ctrl+Shift+Tab to page 1", ["ctrl+shift+Tab"], page("В 1", QUESTION_1) + choice("K", True, 1),
     [QUESTION_1]),
    ("Ctrl+Shift+Tab round to page 20", ["ctrl+shift+Tab"], page("B 20", QUESTION_20),
     [QUESTION_20]),
    ("Up into the choices", ["Up"], choice("O", False, 4), [QUESTION_20]),
    ("3 chooses C", ["3"], choice("C", True, 3), [QUESTION_20]),
    ("Ctrl+Tab round to page 1", ["ctrl+Tab"], page("В 1", QUESTION_1) + choice("K", True, 1),
     [QUESTION_1]),
    ("Shift+Tab to the tabs", ["shift+Tab"], [f"В 1 {TAB_STRIP} {QUESTION_1}"], [QUESTION_1]),
    ("Ctrl+Tab on the tabs", ["ctrl+Tab"], [f"В 2 {TAB} {QUESTION_2}"], [QUESTION_2]),
    ("Ctrl+Shift+Tab on the tabs", ["ctrl+shift+Tab"], [f"В 1 {TAB} {QUESTION_1}"], [QUESTION_1]),
    ("Esc shows the result", ["Escape"],
     [f"Результат {DIALOG}", "Ваш балл 2", "Повторите тему", f"Закрыть {BUTTON}"], []),
    ("Enter closes it", ["Return"], ["Тест по химии КСОШ", FRAME, f"Начать {BUTTON}"], []),
    ("Shift+Tab to «Выход»", ["shift+Tab"], [f"Выход {BUTTON}"], []),
]


def said(path, start=0):
    """The utterances from the start-th on, joined and with Orca's full stops and the speech
    module's line breaks taken out, so that an utterance split in two still reads as one."""
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    text = " ".join(lines[start:])
    text = re.sub(r"\.(\s|$)", r"\1", text)
    return len(lines), re.sub(r"\s+", " ", text).strip()


def plain(phrase):
    return re.sub(r"\s+", " ", re.sub(r"\.(\s|$)", r"\1", phrase)).strip()


def in_order(text, phrases):
    """Whether text holds the phrases in this order; the first one missing, or None."""
    at = 0
    for phrase in phrases:
        found = text.find(plain(phrase), at)
        if found < 0:
            return phrase
        at = found + len(plain(phrase))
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


def main():
    path = sys.argv[1]
    # The title window opens with the focus on «Выход».
    hear(path, 0, "start", ["Тест по химии КСОШ", FRAME, f"Выход {BUTTON}"])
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
        text = plain(" ".join(lines[marks[i]:marks[i + 1]]))
        print(f"{step} ({' '.join(keys)}): {text}")
        expected = plain(" ".join(phrases))
        # A nameless pane is never worth saying.
        for phrase in limited + [LAYERED_PANE]:
            times = expected.count(plain(phrase))
            if text.count(plain(phrase)) > times:
                fail(step, f"expected to hear {phrase!r} {times} times, not more", text)
    print("orca: every step said as expected")


main()
