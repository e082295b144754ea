#!/usr/bin/env python3
"""Lists every #include "..." that crosses folders and checks that each runs
down the layers: a folder may include only folders that the top CMakeLists.txt
adds before it. Unit tests (*_test.cpp) are programs of their own on top of
everything and are left out unless --with-tests is given.

  python3 tools/check_includes.py [--with-tests] [--list]
Exits 1 when an include runs upward or two folders include each other."""
import pathlib, re, sys

root = pathlib.Path(__file__).resolve().parent.parent
order = re.findall(r"^\s*add_subdirectory\((\S+?)[\s)]", (root / "CMakeLists.txt").read_text(), re.M)
rank = {folder: i for i, folder in enumerate(order)}

def folder_of(path):
    parts = pathlib.PurePosixPath(path).parts
    for n in range(len(parts) - 1, 0, -1):
        candidate = "/".join(parts[:n])
        if candidate in rank:
            return candidate
    return None

with_tests = "--with-tests" in sys.argv
crossing, upward, pairs = [], [], set()
for source in sorted(root.rglob("*")):
    if source.suffix not in (".h", ".cpp") or ".git" in source.parts or source.parts[len(root.parts)].startswith("build"):
        continue
    rel = source.relative_to(root).as_posix()
    if not with_tests and rel.endswith("_test.cpp"):
        continue
    here = folder_of(rel)
    for included in re.findall(r'^#include "([^"]+)"', source.read_text(), re.M):
        there = folder_of(included)
        if here is None or there is None or here == there:
            continue
        crossing.append((rel, included))
        pairs.add((here, there))
        if rank[there] > rank[here]:
            upward.append((rel, included))

mutual = sorted({tuple(sorted(p)) for p in pairs if (p[1], p[0]) in pairs})
if "--list" in sys.argv:
    for rel, included in crossing:
        print(f"{rel} -> {included}")
print("layers, lowest first:", " < ".join(order))
print(f"{len(crossing)} includes cross folders; {len(upward)} run upward; {len(mutual)} pairs of folders include each other")
for rel, included in upward:
    print(f"  upward: {rel} -> {included}")
for a, b in mutual:
    print(f"  mutual: {a} <-> {b}")
sys.exit(1 if upward or mutual else 0)
