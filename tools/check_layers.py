#!/usr/bin/env python3
"""Checks that every #include "folder/..." under src/ points to the same
folder or to a lower floor of the house. Folders on one floor do not include
each other. Prints each include that breaks the rule; exit status 1 if any."""
import pathlib
import re
import sys

# The floors, lowest first. Keep docs/architecture.md in step with this list.
FLOORS = [
    ["platform"],
    ["ui"],
    ["formula"],
    ["plot"],
    ["printing"],
    ["help"],
    ["datasheet"],
    ["datagraph"],
    ["onevar", "twovar", "simulation", "probability"],
    ["shell"],
]

FLOOR_OF = {folder: level for level, folders in enumerate(FLOORS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        home = path.relative_to(src).parts[0]
        if home not in FLOOR_OF:
            faults.append(f"{path}: folder {home} is on no floor")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if target == home:
                continue
            if target not in FLOOR_OF:
                faults.append(f"{path}:{number}: includes {target}/, a folder on no floor")
            elif FLOOR_OF[target] >= FLOOR_OF[home]:
                faults.append(f"{path}:{number}: {home}/ includes {target}/, which is not below it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
