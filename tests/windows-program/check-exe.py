#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads back what the Windows program carries: the version record (file and product version
VERSION, Russian with code page 1251, no other field), the manifest (Windows 10 and 11 supported,
per-monitor DPI awareness version 2, run as its invoker), the application icon MAINICON (its
32 x 32 16-colour image and 16, 24, 32, 48 and 256 in full colour, each image what the group says
it is), and imports of no DLL but those of Windows itself (found in SYSTEM_FOLDER, a Windows
system32 folder, or API sets), so that the exe runs with nothing beside it.

usage: check-exe.py EXE SYSTEM_FOLDER VERSION
Prints what it read; exit status 1 with the first thing that differs."""
import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

LANGUAGE, CODE_PAGE = 0x0419, 1251
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
NAMESPACES = {
    "v1": "urn:schemas-microsoft-com:asm.v1",
    "v3": "urn:schemas-microsoft-com:asm.v3",
    "compatibility": "urn:schemas-microsoft-com:compatibility.v1",
    "settings2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
    "settings2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
}
# (side, bits per pixel) of every image of MAINICON.
ICON_IMAGES = [(32, 4)] + [(side, 32) for side in (16, 24, 32, 48, 256)]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def fail(message):
    print(f"check-exe: {message}", file=sys.stderr)
    sys.exit(1)


def expect(what, got, wanted):
    print(f"{what}: {got!r}")
    if got != wanted:
        fail(f"{what} is {got!r}, not {wanted!r}")


def split(high, low):
    return (high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF)


def check_version_record(pe, version):
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        fail("no version record")
    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = tuple(int(field) for field in version.split("."))
    expect("file version", split(fixed.FileVersionMS, fixed.FileVersionLS), numbers)
    expect("product version", split(fixed.ProductVersionMS, fixed.ProductVersionLS), numbers)
    tables, translations = {}, []
    for block in pe.FileInfo[0]:
        for table in getattr(block, "StringTable", []):
            tables[table.LangID] = table.entries
        for var in getattr(block, "Var", []):
            translations.append(var.entry)
    strings = {b"FileVersion": version.encode(), b"ProductVersion": version.encode()}
    expect("string tables", tables, {f"{LANGUAGE:04x}{CODE_PAGE:04x}".upper().encode(): strings})
    expect("translations", translations, [{b"Translation": f"0x{LANGUAGE:04x} 0x{CODE_PAGE:04x}"}])


def resources_of(pe, kind):
    """The entries of one resource type, each with the data of its first language."""
    resources = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    types = [entry for entry in resources.entries if entry.id == kind] if resources else []
    found = {}
    for entry in types[0].directory.entries if types else []:
        language = entry.directory.entries[0].data.struct
        found[entry.name and str(entry.name) or entry.id] = pe.get_data(
            language.OffsetToData, language.Size
        )
    return found


def check_manifest(pe, version):
    manifests = resources_of(pe, pefile.RESOURCE_TYPE["RT_MANIFEST"])
    # Windows reads an exe's manifest from resource 1 alone.
    expect("manifest resources", sorted(manifests), [1])
    root = ElementTree.fromstring(manifests[1])

    def one(path, attribute=None):
        found = root.findall(path, NAMESPACES)
        values = [node.get(attribute) if attribute else (node.text or "").strip() for node in found]
        return values[0] if len(values) == 1 else values

    identity = "v1:assemblyIdentity"
    expect("manifest version", one(identity, "version"), version)
    expect("manifest architecture", one(identity, "processorArchitecture"), "amd64")
    systems = "compatibility:compatibility/compatibility:application/compatibility:supportedOS"
    supported = [node.get("Id") for node in root.findall(systems, NAMESPACES)]
    expect("supported systems", supported, [WINDOWS_10])
    settings = "v3:application/v3:windowsSettings/"
    expect("DPI awareness", one(settings + "settings2016:dpiAwareness"), "PerMonitorV2")
    expect("DPI awareness before 1607", one(settings + "settings2005:dpiAware"), "true/pm")
    level = "v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel"
    expect("execution level", (one(level, "level"), one(level, "uiAccess")), ("asInvoker", "false"))


def image_kind(data):
    """(side, bits per pixel) read off an icon image itself: a PNG's header or a bitmap's."""
    if data.startswith(PNG_SIGNATURE):
        width, height, depth, colour_type = struct.unpack(">IIBB", data[16:26])
        # Colour type 6 is RGBA.
        return (width, 32 if (depth, colour_type) == (8, 6) else depth) if width == height else None
    if len(data) < 16:
        return None
    _, width, height, _, bits = struct.unpack("<IiiHH", data[:16])
    # A bitmap's height counts its AND mask too.
    return (width, bits) if height == 2 * width else None


def check_icon(pe):
    groups = resources_of(pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"])
    expect("icon groups", sorted(groups), ["MAINICON"])
    group = groups["MAINICON"]
    images = resources_of(pe, pefile.RESOURCE_TYPE["RT_ICON"])
    # A group: 6-byte header with the count at 4, then 14 bytes per image: width and height
    # (0 meaning 256), colours, reserved, planes, bits per pixel, size, resource id.
    count = int.from_bytes(group[4:6], "little")
    listed, read = [], []
    for i in range(count):
        entry = group[6 + 14 * i : 20 + 14 * i]
        width, height, _, _, _, bits, _, image = struct.unpack("<BBBBHHIH", entry)
        listed.append((width or 256, bits) if width == height else None)
        read.append(image_kind(images.get(image, b"")))
    expect("MAINICON images", sorted(listed, key=lambda kind: kind or (0, 0)), sorted(ICON_IMAGES))
    expect("MAINICON images as stored", read, listed)


def check_imports(pe, system_folder):
    present = {name.lower() for name in os.listdir(system_folder)}
    dlls = sorted(entry.dll.decode() for entry in pe.DIRECTORY_ENTRY_IMPORT)
    print(f"imports: {', '.join(dlls)}")
    # API sets ("api-ms-win-...") are names the Windows loader itself maps to its DLLs.
    foreign = [dll for dll in dlls if dll.lower() not in present and not dll.startswith("api-ms-win-")]
    if foreign:
        fail(f"imports DLLs that Windows does not have: {', '.join(foreign)}")


def main():
    if len(sys.argv) != 4:
        fail("usage: check-exe.py EXE SYSTEM_FOLDER VERSION")
    exe, system_folder, version = sys.argv[1:]
    pe = pefile.PE(exe)
    check_version_record(pe, version)
    check_manifest(pe, version)
    check_icon(pe)
    check_imports(pe, system_folder)


main()
