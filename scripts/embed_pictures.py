#!/usr/bin/env python3
"""Writes the program's pictures into its form files as binary property values.

The menu pictures become one strip (left to right, in index order) for the main window's
image list; the about box's stopwatch becomes its image's picture. Run again after a
picture changes; the form files keep everything else as it is.
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RES = ROOT / "resources"


def hex_lines(data: bytes, indent: str) -> str:
    text = data.hex().upper()
    rows = [text[i:i + 64] for i in range(0, len(text), 64)]
    return "{\n" + "\n".join(indent + "  " + r for r in rows) + "}"


def menu_strip() -> bytes:
    pictures = sorted((RES / "menu").glob("[0-9]_*.png"))
    return subprocess.run(["/usr/bin/convert", *map(str, pictures), "-background", "none", "+append", "PNG32:-"],
                          check=True, capture_output=True).stdout


def replace_value(path: Path, prop: str, data: bytes) -> None:
    text = path.read_text()
    pattern = re.compile(r"^(?P<indent>[ ]*)" + re.escape(prop) + r" = \{[^}]*\}", re.M)
    match = pattern.search(text)
    if not match:
        sys.exit(f"{path.name}: no {prop} to fill")
    indent = match.group("indent")
    text = text[:match.start()] + f"{indent}{prop} = " + hex_lines(data, indent) + text[match.end():]
    path.write_text(text)


replace_value(RES / "SonvaraMainForm.dfm", "Bitmap", menu_strip())
replace_value(RES / "AboutForm.dfm", "Picture.Data", (RES / "about_stopwatch.png").read_bytes())
print("pictures embedded")
