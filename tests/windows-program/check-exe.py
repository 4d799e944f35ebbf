#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads back what the Windows program carries: the version record (file and product version
1.0.0.0, Russian with code page 1251, no other field), the application icon MAINICON with a
32 x 32 image, and imports of no DLL but those of Windows itself (found in SYSTEM_FOLDER, a
Windows system32 folder, or API sets), so that the exe runs with nothing beside it.

usage: check-exe.py EXE SYSTEM_FOLDER
Prints what it read; exit status 1 with the first thing that differs."""
import os
import sys

import pefile

VERSION = (1, 0, 0, 0)
LANGUAGE, CODE_PAGE = 0x0419, 1251
STRINGS = {b"FileVersion": b"1.0.0.0", b"ProductVersion": b"1.0.0.0"}


def fail(message):
    print(f"check-exe: {message}", file=sys.stderr)
    sys.exit(1)


def expect(what, got, wanted):
    print(f"{what}: {got!r}")
    if got != wanted:
        fail(f"{what} is {got!r}, not {wanted!r}")


def split(high, low):
    return (high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF)


def check_version_record(pe):
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        fail("no version record")
    fixed = pe.VS_FIXEDFILEINFO[0]
    expect("file version", split(fixed.FileVersionMS, fixed.FileVersionLS), VERSION)
    expect("product version", split(fixed.ProductVersionMS, fixed.ProductVersionLS), VERSION)
    tables, translations = {}, []
    for block in pe.FileInfo[0]:
        for table in getattr(block, "StringTable", []):
            tables[table.LangID] = table.entries
        for var in getattr(block, "Var", []):
            translations.append(var.entry)
    expect("string tables", tables, {f"{LANGUAGE:04x}{CODE_PAGE:04x}".upper().encode(): STRINGS})
    expect("translations", translations, [{b"Translation": f"0x{LANGUAGE:04x} 0x{CODE_PAGE:04x}"}])


def check_icon(pe):
    group_type = pefile.RESOURCE_TYPE["RT_GROUP_ICON"]
    resources = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    groups = [entry for entry in resources.entries if entry.id == group_type] if resources else []
    names = [str(icon.name) for group in groups for icon in group.directory.entries]
    expect("icon groups", names, ["MAINICON"])
    language = groups[0].directory.entries[0].directory.entries[0]
    data = pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
    # A group: 6-byte header with the count at 4, then 14 bytes per image, width and height
    # first (0 meaning 256).
    count = int.from_bytes(data[4:6], "little")
    sizes = [(data[6 + 14 * i] or 256, data[7 + 14 * i] or 256) for i in range(count)]
    print(f"MAINICON sizes: {sizes}")
    if (32, 32) not in sizes:
        fail("MAINICON has no 32 x 32 image")


def check_imports(pe, system_folder):
    present = {name.lower() for name in os.listdir(system_folder)}
    dlls = sorted(entry.dll.decode() for entry in pe.DIRECTORY_ENTRY_IMPORT)
    print(f"imports: {', '.join(dlls)}")
    # API sets ("api-ms-win-...") are names the Windows loader itself maps to its DLLs.
    foreign = [dll for dll in dlls if dll.lower() not in present and not dll.startswith("api-ms-win-")]
    if foreign:
        fail(f"imports DLLs that Windows does not have: {', '.join(foreign)}")


def main():
    if len(sys.argv) != 3:
        fail("usage: check-exe.py EXE SYSTEM_FOLDER")
    pe = pefile.PE(sys.argv[1])
    check_version_record(pe)
    check_icon(pe)
    check_imports(pe, sys.argv[2])


main()
