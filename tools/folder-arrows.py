#!/usr/bin/env python3
"""Prints which source folders include which, and any circles among them.

A folder is app/ or a second-level folder of engine/ or game/; the device folders
(sdl/, web/, gl/) and content's own subfolders count as their parent. Run it from the
repository's root: `tools/folder-arrows.py [--why]` (--why names the files behind each arrow).
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOTS = ("app", "engine", "game")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    parts = Path(path).parts
    if not parts or parts[0] not in ROOTS:
        return None
    if parts[0] == "app" or len(parts) < 3:
        return parts[0]
    return f"{parts[0]}/{parts[1]}"


def scan():
    arrows = defaultdict(set)  # (from, to) -> {"file -> header"}
    for root in ROOTS:
        for source in sorted(Path(root).rglob("*")):
            if source.suffix not in (".h", ".cpp") or not source.is_file():
                continue
            here = folder_of(source)
            for line in source.read_text(encoding="utf-8", errors="replace").splitlines():
                match = INCLUDE.match(line)
                there = folder_of(match.group(1)) if match else None
                if there and there != here:
                    arrows[(here, there)].add(f"{source} -> {match.group(1)}")
    return arrows


def circles(arrows):
    """The strongly connected groups of more than one folder (Tarjan)."""
    targets = defaultdict(list)
    for here, there in arrows:
        targets[here].append(there)
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in targets[node]:
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(set(targets) | {t for _, t in arrows}):
        if node not in index:
            visit(node)
    return groups


def main():
    why = "--why" in sys.argv[1:]
    arrows = scan()
    for (here, there), files in sorted(arrows.items()):
        back = " (both ways)" if (there, here) in arrows else ""
        print(f"{here} -> {there}: {len(files)}{back}")
        if why:
            for file in sorted(files):
                print(f"    {file}")
    groups = circles(arrows)
    print("circles: " + ("; ".join(" <-> ".join(g) for g in groups) if groups else "none"))


if __name__ == "__main__":
    main()
