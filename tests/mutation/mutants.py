# SPDX-License-Identifier: GPL-3.0-or-later
"""Mutants of one C++ source file, found in its text.

The text is first masked: comments, string and character literals and preprocessor lines become
blanks of the same length, so that offsets in the mask are offsets in the file. The mask also says,
for every brace, whether it opens code (a function or lambda body, or anything inside one) or a
data initialiser at namespace level; declarations elsewhere are left alone. The operators rely on
the project's clang-format layout: binary operators have a blank on each side, template brackets
none.
"""

import bisect
import dataclasses
import re


@dataclasses.dataclass(frozen=True)
class Mutant:
    path: str  # relative to the source tree
    line: int
    start: int  # offset of the replaced text
    end: int
    original: str
    replacement: str
    operator: str

    @property
    def key(self):
        return f"{self.path}:{self.line}:{self.start}:{self.operator}:{self.replacement}"

    def describe(self):
        original = " ".join(self.original.split())
        replacement = " ".join(self.replacement.split())
        return f"{self.operator}: '{original}' -> '{replacement}'"

    def apply(self, text):
        return text[: self.start] + self.replacement + text[self.end :]


def mask(text):
    """The text with comments, literals and preprocessor lines blanked, newlines kept."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if line_start and c == "#":
            j = i
            while j < n:
                e = text.find("\n", j)
                e = n if e < 0 else e
                if e > 0 and text[e - 1] == "\\":
                    j = e + 1
                    continue
                break
            blank(i, e)
            i = e
            continue
        if c == "\n":
            line_start = True
            i += 1
            continue
        if not c.isspace():
            line_start = False
        if text.startswith("//", i):
            e = text.find("\n", i)
            e = n if e < 0 else e
            blank(i, e)
            i = e
        elif text.startswith("/*", i):
            e = text.find("*/", i + 2)
            e = n if e < 0 else e + 2
            blank(i, e)
            i = e
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not _word(text[i - 1])):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2 : open_paren]
            e = text.find(")" + delimiter + '"', open_paren)
            e = n if e < 0 else e + len(delimiter) + 2
            blank(i, e)
            i = e
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isdigit():
                i += 1  # a digit separator
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            blank(i, j + 1)
            i = j + 1
        else:
            i += 1
    return "".join(out)


def _word(c):
    return c.isalnum() or c == "_"


NOT_CODE_HEADS = re.compile(r"^\s*(namespace|class|struct|union|enum)\b")


def code_regions(masked):
    """A list, per offset, of 'code', 'data' or None (declarations)."""
    kinds = [None] * len(masked)
    stack = []  # the kind of each open brace
    boundary = 0  # where the text before the next brace at this level starts
    for i, c in enumerate(masked):
        if c == "{":
            current = stack[-1] if stack else None
            if current in ("code", "data"):
                kind = current
            else:
                head = masked[boundary:i]
                if NOT_CODE_HEADS.match(head):
                    kind = None
                elif ")" in head:
                    kind = "code"
                elif head.strip():
                    kind = "data"  # a variable's brace or '= {' initialiser
                else:
                    kind = None
            stack.append(kind)
            boundary = i + 1
        elif c == "}":
            if stack:
                stack.pop()
            boundary = i + 1
        elif c == ";":
            boundary = i + 1
        kinds[i] = stack[-1] if stack else None
    # A namespace-level 'T name = expression;' holds data too.
    for m in re.finditer(r"[^;{}]*?=[^;{}=]*;", masked):
        s, e = m.span()
        if all(k is None for k in kinds[s:e]) and not re.match(r"\s*(using|typedef)\b", m.group()):
            eq = masked.index("=", s)
            for k in range(eq, e):
                kinds[k] = "data"
    return kinds


RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
LOGICAL = {"&&": "||", "||": "&&"}
# Calls whose two arguments may trade places without a change.
SYMMETRIC = {"min", "max", "qMin", "qMax", "qBound", "swap", "qHash", "hypot"}
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "catch", "decltype", "alignof",
            "static_assert", "noexcept", "static_cast", "const_cast", "reinterpret_cast",
            "dynamic_cast", "typeid", "throw", "delete", "new", "operator", "defined"}
NOT_STATEMENTS = re.compile(
    r"^(return|break|continue|if|else|for|while|do|switch|case|default|goto|throw|using|"
    r"typedef|static_assert|namespace|template|delete|co_return|public|private|protected)\b")
ASSIGNMENT = re.compile(r"^\*?[\w:.>\-\[\]()]+(\[[^\]]*\])?\s*(=|\+=|-=|\*=|/=|%=|\|=|&=|\^=|<<=|>>=)\s")
CALL = re.compile(r"^(emit\s+|Q_EMIT\s+)?[\w:.>\-()\[\]]*\w\s*(<[\w:, <>*&]*>)?\(")
STEP = re.compile(r"^(\+\+|--)[\w.>\-\[\]]+;$|^[\w.>\-\[\]]+(\+\+|--);$")


def _matching(masked, open_at, opening="(", closing=")"):
    depth = 0
    for j in range(open_at, len(masked)):
        if masked[j] == opening:
            depth += 1
        elif masked[j] == closing:
            depth -= 1
            if depth == 0:
                return j
    return -1


def _top_level_commas(masked, start, end):
    commas, depth = [], 0
    for j in range(start, end):
        c = masked[j]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "<" and depth == 0 and j > 0 and _word(masked[j - 1]):
            depth += 1  # a template's argument list
        elif c == ">" and depth > 0 and masked[j - 1] != "-" and masked[j - 1] != " ":
            depth -= 1
        elif c == "," and depth == 0:
            commas.append(j)
    return commas


def find_mutants(path, text):
    masked = mask(text)
    kinds = code_regions(masked)
    line_of = _line_table(text)
    found = []

    def add(start, end, replacement, operator):
        found.append(Mutant(path, line_of(start), start, end, text[start:end], replacement, operator))

    def in_code(i):
        return kinds[i] == "code"

    for m in re.finditer(r"(?<= )(<=|>=|==|!=|<|>)(?= )", masked):
        if in_code(m.start()):
            add(m.start(), m.end(), RELATIONAL[m.group()], "comparison")
    for m in re.finditer(r"(?<= )(&&|\|\|)(?= )", masked):
        if in_code(m.start()):
            add(m.start(), m.end(), LOGICAL[m.group()], "logic")

    negated = set()
    for m in re.finditer(r"\b(if|while)\s*\(", masked):
        if not in_code(m.start()):
            continue
        open_at = m.end() - 1
        close_at = _matching(masked, open_at)
        if close_at < 0:
            continue
        condition = text[open_at + 1 : close_at]
        if masked[open_at + 1 : close_at].strip().startswith("!"):
            negated.add(open_at + 1 + len(condition) - len(condition.lstrip()))
        if re.search(r"[;]|^\s*(const\s+)?auto\b|^\s*[\w:<>]+\s+\w+\s*=", masked[open_at + 1 : close_at]):
            continue  # an initialiser in the condition
        add(open_at + 1, close_at, f"!({condition})", "negation")
    for m in re.finditer(r"(?<![\w)\]!=<>&|])!(?!=)", masked):
        if in_code(m.start()) and m.start() not in negated:
            add(m.start(), m.end(), "", "negation")

    for m in re.finditer(r"(?<![\w.])(\d+)(?![\w.'])", masked):
        if kinds[m.start()] not in ("code", "data"):
            continue
        before = masked[: m.start()].rstrip()
        if before.endswith("[") and kinds[m.start()] is None:
            continue
        value = int(m.group())
        add(m.start(), m.end(), str(value + 1), "constant")
        if value > 0:
            add(m.start(), m.end(), str(value - 1), "constant")
    for m in re.finditer(r"\b(true|false)\b", masked):
        if kinds[m.start()] in ("code", "data"):
            add(m.start(), m.end(), "false" if m.group() == "true" else "true", "constant")

    _statement_deletions(text, masked, kinds, add)
    _swapped_arguments(text, masked, kinds, add)
    found.sort(key=lambda mutant: (mutant.start, mutant.operator, mutant.replacement))
    return found


def _statement_deletions(text, masked, kinds, add):
    """Calls, assignments and steps that are whole statements, each replaced by '{}'."""
    paren_stack = [0]
    last = ";"  # the last code character seen
    i, n = 0, len(masked)
    starts = []
    while i < n:
        c = masked[i]
        if c.isspace():
            i += 1
            continue
        if last in ";{}" or (last == ")" and _ends_control_head(masked, i)) or last == ":" and _after_label(masked, i):
            if paren_stack[-1] == 0 and kinds[i] == "code":
                starts.append(i)
        if c == "(":
            paren_stack[-1] += 1
        elif c == ")":
            paren_stack[-1] -= 1
        elif c == "{":
            paren_stack.append(0)
        elif c == "}":
            if len(paren_stack) > 1:
                paren_stack.pop()
        last = c
        if _word(c):
            j = i
            while j < n and _word(masked[j]):
                j += 1
            if masked[i:j] == "else":
                last = ";"
            i = j
            continue
        i += 1
    for start in starts:
        end = _statement_end(masked, start)
        if end < 0:
            continue
        statement = " ".join(masked[start : end + 1].split())
        if NOT_STATEMENTS.match(statement):
            continue
        if ASSIGNMENT.match(statement) or STEP.match(statement) or (
            CALL.match(statement) and not re.match(r"^[\w:]+\s+\w", statement)
        ):
            add(start, end + 1, "{}" + "\n" * text[start : end + 1].count("\n"), "deletion")


def _ends_control_head(masked, i):
    """Whether the ')' just before i closes an if, for or while head."""
    j = len(masked[:i].rstrip()) - 1
    depth = 0
    while j >= 0:
        if masked[j] == ")":
            depth += 1
        elif masked[j] == "(":
            depth -= 1
            if depth == 0:
                break
        j -= 1
    return bool(re.search(r"\b(if|for|while)$", masked[:j].rstrip()))


def _after_label(masked, i):
    line_start = masked.rfind("\n", 0, i) + 1
    previous = masked[masked.rfind("\n", 0, line_start - 1) + 1 : line_start].strip()
    return bool(re.match(r"^(case\b.*|default|public|private|protected)\s*:$", previous))


def _statement_end(masked, start):
    depth = 0
    for j in range(start, len(masked)):
        c = masked[j]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth < 0:
                return -1
        elif c == ";" and depth == 0:
            return j
    return -1


def _swapped_arguments(text, masked, kinds, add):
    for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", masked):
        name = m.group(1)
        if name in KEYWORDS or name in SYMMETRIC or kinds[m.start()] != "code":
            continue
        open_at = m.end() - 1
        close_at = _matching(masked, open_at)
        if close_at < 0:
            continue
        commas = _top_level_commas(masked, open_at + 1, close_at)
        starts = [open_at + 1] + [c + 1 for c in commas]
        ends = commas + [close_at]
        for k in range(len(commas)):
            first, second = text[starts[k] : ends[k]], text[starts[k + 1] : ends[k + 1]]
            a, b = first.strip(), second.strip()
            if not a or not b or a == b or "\n" in first + second or max(len(a), len(b)) > 60:
                continue
            if a.startswith("[") or b.startswith("["):
                continue  # a lambda
            if any((a[0] == mark) != (b[0] == mark) for mark in "\"&"):
                continue  # a string or an address against something else: cannot compile
            lead = first[: len(first) - len(first.lstrip())]
            trail = second[len(second.rstrip()) :]
            add(starts[k], ends[k + 1], f"{lead}{b}, {a}{trail}", "swap")


def _line_table(text):
    newlines = [i for i, c in enumerate(text) if c == "\n"]

    def line_of(offset):
        return bisect.bisect_left(newlines, offset) + 1

    return line_of
