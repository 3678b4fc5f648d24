#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the resources of a Windows executable as Windows does, from its
.rsrc section, and checks what the program's .exe must carry: one manifest,
Windows' own (type 24, id 1), asking for the pupil's rights, naming Windows 10
and 11, per-monitor aware (version 2) and keeping the system's code page; and
a copyright in its version's LegalCopyright.
Usage: exe_resources.py EXE VENDOR
Prints each fault and exits 1 on any.
       exe_resources.py string EXE ID LANGID
Prints the string ID of the string table of the language LANGID (a number,
0x10 for Italian), as Windows loads it for a user of that language; exits 1
where the table has none."""

import re
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_STRING = 6
RT_VERSION = 16
RT_MANIFEST = 24
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def resources(image):
    """Every resource of the PE image as (type, name, language, bytes); a
    name given as a string is returned as that string."""
    (pe,) = struct.unpack_from("<I", image, 0x3C)
    if image[pe : pe + 4] != b"PE\0\0":
        raise ValueError("not a PE image")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    (magic,) = struct.unpack_from("<H", image, optional)
    directories = optional + (112 if magic == 0x20B else 96)
    rsrc_rva, rsrc_size = struct.unpack_from("<II", image, directories + 2 * 8)
    if not rsrc_size:
        return []
    table = optional + optional_size

    def offset(rva):
        for i in range(sections):
            virtual_size, address, raw_size, raw = struct.unpack_from("<IIII", image, table + 40 * i + 8)
            if address <= rva < address + max(virtual_size, raw_size):
                return raw + rva - address
        raise ValueError(f"RVA {rva:#x} lies in no section")

    root = offset(rsrc_rva)

    def name_of(field):
        if not field & 0x80000000:
            return field
        at = root + (field & 0x7FFFFFFF)
        (length,) = struct.unpack_from("<H", image, at)
        return image[at + 2 : at + 2 + 2 * length].decode("utf-16-le")

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", image, root + directory + 12)
        for i in range(named + numbered):
            yield struct.unpack_from("<II", image, root + directory + 16 + 8 * i)

    found = []
    for type_field, types in entries(0):
        for name_field, names in entries(types & 0x7FFFFFFF):
            for language, leaf in entries(names & 0x7FFFFFFF):
                data_rva, size = struct.unpack_from("<II", image, root + leaf)
                at = offset(data_rva)
                found.append((name_of(type_field), name_of(name_field), language, image[at : at + size]))
    return found


def table_string(found, string_id, language):
    """The string with the id in the language's string table; None where it
    has none. Each table resource holds sixteen strings, each its length and
    its UTF-16 characters."""
    for kind, name, table_language, data in found:
        if kind == RT_STRING and name == string_id // 16 + 1 and table_language == language:
            at = 0
            for index in range(16):
                (length,) = struct.unpack_from("<H", data, at)
                if index == string_id % 16:
                    return data[at + 2 : at + 2 + 2 * length].decode("utf-16-le") if length else None
                at += 2 + 2 * length
    return None


def version_strings(block):
    """The strings of a VS_VERSIONINFO's StringFileInfo, by key."""
    strings = {}

    def walk(at, end, path):
        while at + 6 <= end:
            length, value_length, is_text = struct.unpack_from("<HHH", block, at)
            if length == 0:
                break
            key_end = at + 6
            while block[key_end : key_end + 2] != b"\0\0":
                key_end += 2
            key = block[at + 6 : key_end].decode("utf-16-le")
            value = (key_end + 2 + 3) & ~3
            children = value + (2 * value_length if is_text else value_length)
            if path[-2:-1] == ["StringFileInfo"]:
                strings[key] = block[value : value + 2 * value_length].decode("utf-16-le").rstrip("\0")
            else:
                walk((children + 3) & ~3, at + length, path + [key])
            at = (at + length + 3) & ~3

    walk(0, len(block), [])
    return strings


def local(tag):
    return tag.rsplit("}", 1)[-1]


def manifest_faults(text):
    faults = []
    try:
        manifest = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        return [f"the manifest is not XML: {error}"]
    elements = list(manifest.iter())

    def named(name):
        return [element for element in elements if local(element.tag) == name]

    levels = [(e.get("level"), e.get("uiAccess", "false")) for e in named("requestedExecutionLevel")]
    if levels != [("asInvoker", "false")]:
        faults.append(f"requestedExecutionLevel (level, uiAccess) is {levels}, not asInvoker without UI access")
    systems = [e.get("Id", "").lower() for e in named("supportedOS")]
    if WINDOWS_10_AND_11 not in systems:
        faults.append(f"supportedOS names {systems}, not Windows 10 and 11")
    awareness = [(e.text or "").strip() for e in named("dpiAwareness")]
    if awareness != ["PerMonitorV2"]:
        faults.append(f"dpiAwareness is {awareness}, not PerMonitorV2")
    aware = [(e.text or "").strip() for e in named("dpiAware")]
    if aware != ["true/pm"]:
        faults.append(f"dpiAware is {aware}, not true/pm")
    if named("activeCodePage"):
        faults.append("the manifest asks for an active code page")
    return faults


def main(exe, vendor):
    with open(exe, "rb") as file:
        found = resources(file.read())
    faults = []
    manifests = [(name, language, data) for kind, name, language, data in found if kind == RT_MANIFEST]
    print(f"{exe}: {len(found)} resources, manifests (id, language): {[m[:2] for m in manifests]}")
    if len(manifests) != 1:
        faults.append(f"{len(manifests)} manifests, not one")
    if manifests:
        name, _, data = manifests[0]
        if name != 1:
            faults.append(f"the manifest's id is {name!r}, not 1, the one Windows reads as it starts a program")
        faults += manifest_faults(data)

    versions = [data for kind, _, _, data in found if kind == RT_VERSION]
    copyright = version_strings(versions[0]).get("LegalCopyright") if versions else None
    print(f"LegalCopyright: {copyright!r}")
    if not copyright or not re.fullmatch(r"Copyright © \d{4}(-\d{4})? " + re.escape(vendor), copyright):
        faults.append(f"LegalCopyright is {copyright!r}, not \"Copyright © YEAR {vendor}\"")

    for fault in faults:
        print(f"FAIL: {fault}")
    return 1 if faults else 0


def print_string(exe, string_id, language):
    with open(exe, "rb") as file:
        text = table_string(resources(file.read()), int(string_id), int(language, 0))
    if text is None:
        return 1
    print(text)
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "string":
        sys.stdout.reconfigure(encoding="utf-8")  # as the desktop file it is read against
        sys.exit(print_string(*sys.argv[2:]))
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    # What it prints holds a copyright sign, whatever the locale's encoding.
    sys.stdout.reconfigure(errors="backslashreplace")
    sys.exit(main(sys.argv[1], sys.argv[2]))
