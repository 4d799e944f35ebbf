# SPDX-License-Identifier: GPL-3.0-or-later
"""Run by accessibility-under-wine.sh: what a Windows screen reader gets of the running program
through UI Automation, read by the project's reader again and again as keys move the focus. For
each window it checks every element shown, by control type and name, with both descriptions (the
full description and the help text) the same given text, and which elements have the focus after
each key. Every state is waited for, read after read, until it comes or a minute has passed.
usage: accessibility-under-wine.py READER.exe"""

import re
import subprocess
import sys
import time

TITLE = "Тест по химии КСОШ №3"
TEST = "Тальмина Р.А."
RESULTS = "Результат"
INSTRUCTION = ("Выбор ответа: клавиши от 1 до 4 или стрелки и пробел. Следующая страница: "
               "Ctrl+Tab, предыдущая: Ctrl+Shift+Tab. Результат: Esc.")

# The expected texts, in one place. Each element is (control type, name, description); the
# description is expected as both the full description and the help text, "" where there is
# none. The nameless groups and panes are the containers a form and its page control are
# made of.
TITLE_ELEMENTS = [
    ("Window", TITLE, ""),
    ("Group", "", ""),
    ("Group", "", ""),
    ("Group", "", ""),
    ("Text", "Электронный тест по химии", ""),
    ("Image", "", "Модель атома натрия над периодической таблицей"),
    ("Text", "Периодическая система  ", ""),
    ("Text", "химических элементов", ""),
    ("Text", " Д.И.Менделеева.", ""),
    ("Text", "Работа учителя химии", ""),
    ("Text", "Тальминой Р.А.", ""),
    ("Text", "Кедровская средне общеобразовательная школа №3", ""),
    ("Button", "Выход", ""),
    ("Button", "Начать", ""),
    ("Text", "Особую благодарность в создании теста выражаю: Олмосову Тимуру ученику 9 класса "
     "ЛСОШ, ", ""),
    ("Text", "а также учителю химии и биологии ТСОШ Кундиной Н.Г.", ""),
]

# Each page: its tab's caption, its question and its four choices.
PAGES = [
    ("В 1", "Символ химического элемента калия:", ("K", "Ca", "Kr", "Cd")),
    ("В 2", "Название химического элемента Mg:", ("молибден", "марганец", "магний", "менделевий")),
    ("В 3", " Порядклвый номер (№) равен 4 у химического элемента:",
     ("гелия", "бериллия", "углерода", "водорода")),
    ("В 4", " Заряд ядра атома кремния:", ("+28", "+14", "+24", "+6")),
    ("В 5", "Число электронных слоев у химического элемента фтора равен:", ("4", "3", "2", "1")),
    ("В 6", "Сколько электронов на последнем энрготическом уровне у атома азота:",
     ("5", "7", "9", "3")),
    ("В 7", "Сколько электронов в атоме фосфора:", ("16", "15", "31", "30")),
    ("В 8", "Число нейтронов в атоме алюминия:", ("27", "13", "14", "13,5")),
    ("В 9", "Максимальное число электронов на S-подуровне: ", ("2", "1", "4", "6")),
    ("В 10", "Сумма Р-электронов в атоме алюминия:", ("1", "7", "5", "8")),
    ("В 11", "Ряд чисел 2,8,5 соответствует распределению электронов по энергетическим уровням "
     "атома:", ("алюминия", "фосфора", "азота", "хлора")),
    ("В 12", " Распределению электронов по энергетическимуровням атома хлора соответствует ряд "
     "чисел:", ("2,8,7", "2,8,5", "2,7", "2,5")),
    ("В 13", "Электронное строение атома серы:",
     ("1 S2 [2 S2 2 P8] 3 S2 3 P4", "1 S2 [2 S2 2 P6] 3 S2 3 P4", "1 S2 [2 S2 2 P6] 3 S2",
      "1 S2 [2 S2 2 P6] 3 S2 3 P6")),
    ("В 14", "Электронная формула внешнего энергетического уровня2 S2 2 P4 соответствует атому:",
     ("серы", "кислорода", "углерода", "кремния")),
    ("В 15", "Химический элемент, с относительной атомной массой, равен 27:",
     ("кремний", "алюминий", "натрий", "кобальт")),
    ("В 16", "Относительная малекулярная масса углекислого газа равна:", ("30", "56", "44", "28")),
    ("В 17", "Малярная масса кислорода:", ("32кг", "16", "32 гр/моль", "16 гр/моль")),
    ("В 18", "Формула две молекулы воды", ("2 H2O", "3 H2O", "H2O", "2 H2")),
    ("В 19", "Металические свойства болле выражены у атома:", ("Li", "Rb", "K", "Na")),
    ("B 20", "Неметалические свойства более выражены у атома:", ("N", "F", "C", "O")),
]
PLACE = "{} из 4"


def page_elements(page):
    """The test window's elements shown with that page (counted from 1) in front."""
    caption, question, choices = PAGES[page - 1]
    return [
        ("Window", TEST, INSTRUCTION),
        ("Group", "", ""),
        ("Group", "", ""),
        ("Pane", "", ""),
        ("Pane", "", ""),
        ("Custom", "", ""),
        ("Button", "Результат", ""),
        ("Tab", caption, question),
        ("TabItem", caption, question),
        ("Text", question, ""),
        ("Group", question, ""),
    ] + [("RadioButton", choice, PLACE.format(i + 1)) for i, choice in enumerate(choices)]


def results_elements(score, verdict):
    return [
        ("Window", RESULTS, f"Ваш балл {score}\n{verdict}"),
        ("Group", "", ""),
        ("Group", "", ""),
        ("Group", "", ""),
        ("Text", f"Ваш балл {score}", ""),
        ("Text", verdict, ""),
        ("Button", "Закрыть", ""),
    ]


# Where the focus is, as "control type name" of every element shown that has it, the window
# left out. The test window's tab strip comes with its page control and the front page's tab.
def strip(page):
    caption = PAGES[page - 1][0]
    return ["Group ", f"Tab {caption}", f"TabItem {caption}"]


def choice(page, number):
    return [f"RadioButton {PAGES[page - 1][2][number - 1]}"]


RESULT_BUTTON = ["Button Результат"]

reader = sys.argv[1]
UNESCAPED = {"n": "\n", "t": "\t", "\\": "\\"}


def read():
    """Every element of the program, as the reader gives it: a dict per element."""
    try:
        done = subprocess.run(["wine", reader, "chemtest.exe"], capture_output=True, timeout=60)
    except subprocess.TimeoutExpired:
        print("FAIL: expected the reader to answer within a minute, the program not to hang",
              file=sys.stderr)
        sys.exit(1)
    elements = []
    for line in done.stdout.decode("utf-8").splitlines():
        fields = line.split("\t")
        if len(fields) != 8:
            continue
        window, name, kind, full, help_text, focusable, focused, shown = [
            re.sub(r"\\(.)", lambda m: UNESCAPED[m.group(1)], field) for field in fields]
        elements.append({"window": window, "type": kind, "name": name, "full": full,
                          "help": help_text, "focusable": focusable == "1",
                          "focused": focused == "1", "shown": shown == "1"})
    return elements


def state(window):
    """The elements shown of that window, and where its focus is (None unless it is active);
    an element with the focus that says it cannot take it is marked so."""
    shown = [e for e in read() if e["shown"] and e["window"] == window]
    elements = sorted((e["type"], e["name"], e["full"], e["help"]) for e in shown)
    active = any(e["type"] == "Window" and e["focused"] for e in shown)
    focus = sorted(f"{e['type']} {e['name']}" + ("" if e["focusable"] else " (not focusable)")
                   for e in shown if e["focused"] and e["type"] != "Window")
    return elements, focus if active else None


def wait_for(what, window, elements, focus):
    """Reads until the window shows exactly these elements, with the focus there."""
    want = sorted((kind, name, text, text) for kind, name, text in elements)
    deadline = time.monotonic() + 60
    while True:
        got, got_focus = state(window)
        if got == want and got_focus == sorted(focus):
            print(f"{what}: as expected")
            return
        if time.monotonic() > deadline:
            print(f"FAIL: expected {what}", file=sys.stderr)
            for line in sorted(set(want) - set(got)):
                print(f"  missing: {line}", file=sys.stderr)
            for line in sorted(set(got) - set(want)):
                print(f"  not expected: {line}", file=sys.stderr)
            print(f"  focus: {got_focus}, expected {sorted(focus)}", file=sys.stderr)
            sys.exit(1)


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


# Each step expects another state than the step before it, so that a read from before a key
# never passes for the state the key brings.
wait_for("the title window at start", TITLE, TITLE_ELEMENTS, ["Button Выход"])
press("Tab")
wait_for("Tab onto «Начать»", TITLE, TITLE_ELEMENTS, ["Button Начать"])
press("space")
wait_for("the test window after «Начать», page 1", TEST, page_elements(1), strip(1))
for page in range(2, len(PAGES) + 1):
    press("ctrl+Tab")
    wait_for(f"Ctrl+Tab to page {page}", TEST, page_elements(page), strip(page))
press("2")
wait_for("2 choosing on page 20", TEST, page_elements(20), choice(20, 2))
press("shift+Tab")
wait_for("Shift+Tab back to the tabs", TEST, page_elements(20), strip(20))
press("ctrl+shift+Tab")
wait_for("Ctrl+Shift+Tab to page 19", TEST, page_elements(19), strip(19))
press("Tab")
wait_for("Tab from the tabs of an unanswered page", TEST, page_elements(19), RESULT_BUTTON)
press("4")
wait_for("4 choosing on page 19 from «Результат»", TEST, page_elements(19), choice(19, 4))
press("Escape")
wait_for("the results after Esc", RESULTS, results_elements(1, "Повторите тему"),
         ["Button Закрыть"])
press("Return")
wait_for("the title window again after «Закрыть»", TITLE, TITLE_ELEMENTS, ["Button Начать"])
press("shift+Tab")
wait_for("Shift+Tab onto «Выход»", TITLE, TITLE_ELEMENTS, ["Button Выход"])
press("space")
