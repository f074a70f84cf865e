#!/usr/bin/env python3
"""Checks the direction of includes in the tree, as the maps (README.md, platform/README.md,
controls/README.md) state it:

- each folder of platform/core includes only itself and the layers above it in CORE_LAYERS,
  and no header of the widget toolkit or of the buses;
- platform/qt includes the core and itself, never a control, the os folder or the program;
- platform/os includes the core and itself, never a Qt peer, a control or the program;
- controls/ include only platform/core and their own family or one it builds on
  (flat, then edit, then dropdown);
- nothing below the program includes the program or the tests;
- no two units of platform/os or controls/ include each other, directly or round a loop (a
  header and the source of its name are one unit). The kernel's control, windowed control,
  form and application, and a few pairs elsewhere in the core and the Qt peers, use each
  other in their sources by design; their headers do not include each other.

Prints every offending include and loop; exits 1 if there is one. With a folder as its
argument it checks that tree instead of this one."""
import pathlib
import re
import sys

CORE_LAYERS = ["rtl", "classes", "graphics", "widgetset", "kernel", "stdctrls"]
FAMILIES = ["flat", "edit", "dropdown"]
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)
# Headers of the widget toolkit and of the buses: never in the core or the controls.
FOREIGN = re.compile(r"^(Q[A-Za-z]+|qt|QtCore|QtGui|QtWidgets|QtDBus|dbus)")
OURS = ("platform/", "controls/", "app/", "tests/", "examples/")
# The folders whose units include one way only.
LOOP_FREE = ("platform/os/", "controls/")


def core_allowed(layer: str, target: str) -> bool:
    if not target.startswith("platform/core/"):
        return False
    theirs = target.split("/")[2]
    return theirs in CORE_LAYERS and CORE_LAYERS.index(theirs) <= CORE_LAYERS.index(layer)


def allowed(rel: tuple, target: str) -> bool:
    ours = target.startswith(OURS)
    if rel[:2] == ("platform", "core"):
        if FOREIGN.match(target):
            return False
        return not ours or core_allowed(rel[2], target)
    if rel[:2] == ("platform", "qt"):
        return not ours or target.startswith(("platform/core/", "platform/qt/"))
    if rel[:2] == ("platform", "os"):
        return not ours or target.startswith(("platform/core/", "platform/os/"))
    if rel[0] == "controls":
        if FOREIGN.match(target):
            return False
        if not ours or target.startswith("platform/core/"):
            return True
        if not target.startswith("controls/"):
            return False
        theirs = target.split("/")[1]
        return theirs in FAMILIES and FAMILIES.index(theirs) <= FAMILIES.index(rel[1])
    return True


def unit(path: str) -> str:
    """A header and the source of the same name are one unit."""
    return path.rsplit(".", 1)[0]


def loops(graph: dict) -> list:
    """Each cycle of units once, as its units in include order."""
    found, seen, state = [], set(), {}

    def visit(node, trail):
        state[node] = "open"
        trail.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                cycle = trail[trail.index(nxt):]
                key = frozenset(cycle)
                if key not in seen:
                    seen.add(key)
                    found.append(cycle + [nxt])
            elif nxt not in state:
                visit(nxt, trail)
        trail.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [])
    return found


def check(root: pathlib.Path) -> list:
    bad = []
    graph = {}
    for folder in ("platform", "controls"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(root).parts
            if rel[:2] == ("platform", "core") and len(rel) == 3:
                bad.append(f"{path.relative_to(root)}: a source at the top of platform/core")
                continue
            if rel[0] == "controls" and (len(rel) < 3 or rel[1] not in FAMILIES):
                bad.append(f"{path.relative_to(root)}: a control outside the families {', '.join(FAMILIES)}")
                continue
            me = unit("/".join(rel))
            for target in INCLUDE.findall(path.read_text()):
                if not allowed(rel, target):
                    bad.append(f"{path.relative_to(root)}: includes {target}")
                if me.startswith(LOOP_FREE) and target.startswith(LOOP_FREE) and unit(target) != me:
                    graph.setdefault(me, set()).add(unit(target))
    for cycle in loops(graph):
        bad.append("include loop: " + " -> ".join(cycle))
    return bad


def main() -> int:
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    bad = check(root.resolve())
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
