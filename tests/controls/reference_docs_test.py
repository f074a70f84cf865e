#!/usr/bin/env python3
"""docs/controls.md against zuvex_reference: each class the reference prints has a section
of the same name on the page, whose Properties and Events lines are the reference's, and the
page has no section of a class the reference does not know.
Usage: reference_docs_test.py ZUVEX_REFERENCE CONTROLS_MD"""
import re
import subprocess
import sys


def sections(text: str, heading: str) -> dict:
    """Class name -> (properties line, events line)."""
    found = {}
    for block in re.split(rf"^{heading} ", text, flags=re.M)[1:]:
        name = block.split("\n", 1)[0].strip()
        props = re.search(r"^Properties: .*$", block, re.M)
        events = re.search(r"^Events: .*$", block, re.M)
        found[name] = (props.group(0) if props else None, events.group(0) if events else None)
    return found


def main() -> int:
    reference, page = sys.argv[1], sys.argv[2]
    printed = sections(subprocess.run([reference], capture_output=True, text=True, check=True).stdout, "###")
    documented = {name: lines for name, lines in sections(open(page, encoding="utf-8").read(), "##").items()
                  if name.startswith("T")}
    faults = []
    if len(printed) != 13:
        faults.append(f"the reference prints {len(printed)} classes, not 13")
    for name, lines in printed.items():
        if name not in documented:
            faults.append(f"{name}: no section on the page")
        elif documented[name] != lines:
            for want, have in zip(lines, documented[name]):
                if want != have:
                    faults.append(f"{name}:\n  reference: {want}\n  page:      {have}")
    for name in documented.keys() - printed.keys():
        faults.append(f"{name}: a section for a class the reference does not print")
    print("\n".join(faults) or f"{len(printed)} classes as the reference prints them")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
