#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the layer's includes against its levels and units.

A unit is a folder's x.h with its x.cpp. A file may include a header of its own folder or of a
level its folder's library links (as its CMakeLists.txt says, directly or through another), and
no unit may depend on a unit that depends on it, directly or round a longer circle.

Usage: levels.py FORMLIB_FOLDER [--known UNIT,UNIT...]; prints each fault and exits 1 if
there is any. --known names a group of units that depend on each other and are being mended;
it is a fault too once they no longer do, so that the exception goes with the cause.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"(formlib/[^"]+)"', re.MULTILINE)
LIBRARY = re.compile(r"qt_add_library\(\s*(\w+)")
LINKS = re.compile(r"target_link_libraries\(\s*(\w+)([^)]*)\)")


def levels(root):
    """Each level's folder name -> the folders whose libraries it links, itself included."""
    library_of, links = {}, {}
    for cmake in sorted(root.glob("*/CMakeLists.txt")):
        text = cmake.read_text(encoding="utf-8")
        name = LIBRARY.search(text)
        if not name:
            continue
        library_of[name.group(1)] = cmake.parent.name
        links[name.group(1)] = {
            word for target, words in LINKS.findall(text) if target == name.group(1)
            for word in words.split()
        }
    reach = {}
    for library, folder in library_of.items():
        seen, todo = set(), [library]
        while todo:
            current = todo.pop()
            if current in seen:
                continue
            seen.add(current)
            todo.extend(link for link in links.get(current, ()) if link in library_of)
        reach[folder] = {library_of[lib] for lib in seen}
    return reach


def units(root):
    """Each unit ("folder/name") -> {the unit it includes: the file that includes it}."""
    graph = {}
    for path in sorted(root.glob("*/*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        unit = f"{path.parent.name}/{path.stem}"
        edges = graph.setdefault(unit, {})
        for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target = str(Path(header).with_suffix("")).removeprefix("formlib/")
            if target != unit:
                edges.setdefault(target, f"formlib/{path.parent.name}/{path.name}")
    return graph


def circles(graph):
    """The groups of two or more units that depend on each other (Tarjan's components)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for target in graph.get(unit, {}):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return found


def main():
    root = Path(sys.argv[1])
    known = [sorted(sys.argv[i + 1].split(",")) for i in range(2, len(sys.argv) - 1)
             if sys.argv[i] == "--known"]
    reach = levels(root)
    graph = units(root)
    if not reach or not graph:
        print(f"{root}: no levels or no units found", file=sys.stderr)
        return 1
    faults = []
    for unit, edges in sorted(graph.items()):
        folder = unit.split("/")[0]
        for target, file in sorted(edges.items()):
            if target not in graph:
                faults.append(f"{file} includes formlib/{target}.h, which is no unit of the layer")
            elif target.split("/")[0] not in reach.get(folder, {folder}):
                faults.append(f"{file} includes formlib/{target}.h, a level its library does "
                              "not link")
    found = circles(graph)
    for group in known:
        if group not in found:
            faults.append(", ".join(group) + ": known to depend on each other, and no longer do")
    for group in found:
        if group in known:
            continue
        members = set(group)
        ties = [f"{file} includes formlib/{target}.h" for unit in group
                for target, file in sorted(graph[unit].items()) if target in members]
        faults.append("units that depend on each other: " + ", ".join(group) + " (" +
                      "; ".join(ties) + ")")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
