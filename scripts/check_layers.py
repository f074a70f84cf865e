#!/usr/bin/env python3
"""Checks the direction of includes in the tree: each folder of platform/core includes only
itself and the layers below it, the core includes no widget code, and nothing below the
program includes the program. Prints every offending include; exits 1 if there is one."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORE_LAYERS = ["rtl", "classes", "graphics", "widgetset", "kernel", "stdctrls"]
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)
# Headers of the widget toolkit and of the buses: never in the core.
FOREIGN = re.compile(r"^(Q[A-Za-z]+|qt|QtCore|QtGui|QtWidgets|QtDBus|dbus)")


def allowed(source: pathlib.Path, target: str) -> bool:
    rel = source.relative_to(ROOT).parts
    if rel[:2] == ("platform", "core"):
        if FOREIGN.match(target):
            return False
        if not target.startswith(("platform/", "controls/", "app/")):
            return True  # the standard library
        if not target.startswith("platform/core/"):
            return False
        mine = CORE_LAYERS.index(rel[2])
        theirs = target.split("/")[2]
        return theirs in CORE_LAYERS and CORE_LAYERS.index(theirs) <= mine
    if rel[0] in ("platform", "controls"):
        # The library below the program never reaches up into it or into the tests.
        return not target.startswith(("app/", "tests/"))
    return True


def main() -> int:
    bad = []
    for folder in ("platform", "controls"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            if path.parent == ROOT / "platform" / "core":
                bad.append(f"{path.relative_to(ROOT)}: a source at the top of platform/core")
            for target in INCLUDE.findall(path.read_text()):
                if not allowed(path, target):
                    bad.append(f"{path.relative_to(ROOT)}: includes {target}")
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
