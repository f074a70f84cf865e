#!/usr/bin/env python3
"""scripts/check_layers.py on a scratch tree: a tree that keeps the maps' order passes, and
each include the maps forbid, or a loop of units, makes it fail and names the file."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"

# A small tree in the maps' order: every include here is allowed.
TREE = {
    "platform/core/rtl/Types.h": "#include <string>\n",
    "platform/core/kernel/Control.h": '#include "platform/core/rtl/Types.h"\n',
    "platform/core/kernel/Control.cpp": '#include "platform/core/kernel/Control.h"\n',
    "platform/qt/QtPeer.h": '#include <QWidget>\n#include "platform/core/kernel/Control.h"\n',
    "platform/os/Request.h": '#include <QDBusMessage>\n#include "platform/core/rtl/Types.h"\n',
    "platform/os/Flags.h": "",
    "platform/os/Handler.cpp": '#include "platform/os/Request.h"\n#include "platform/os/Flags.h"\n',
    "controls/flat/Panel.h": '#include "platform/core/kernel/Control.h"\n',
    "controls/edit/Box.h": '#include "controls/flat/Panel.h"\n',
    "controls/dropdown/Drop.h": '#include "controls/edit/Box.h"\n#include "controls/flat/Panel.h"\n',
}

# (file, include added to it, what the check must name)
FORBIDDEN = [
    ("controls/flat/Panel.h", "controls/dropdown/Drop.h", "a drop-down header from the flat family"),
    ("controls/flat/Panel.h", "controls/edit/Box.h", "an edit header from the flat family"),
    ("controls/edit/Box.h", "controls/dropdown/Drop.h", "a drop-down header from the edit family"),
    ("controls/edit/Box.h", "platform/qt/QtPeer.h", "a Qt peer from a control"),
    ("controls/dropdown/Drop.h", "platform/os/Request.h", "an os request from a control"),
    ("controls/flat/Panel.h", "QWidget", "a Qt header from a control"),
    ("platform/qt/QtPeer.h", "controls/flat/Panel.h", "a control from a Qt peer"),
    ("platform/os/Request.h", "platform/qt/QtPeer.h", "a Qt peer from the os folder"),
    ("platform/os/Request.h", "controls/edit/Box.h", "a control from the os folder"),
    ("platform/core/rtl/Types.h", "platform/core/kernel/Control.h", "a lower core layer from a higher one"),
    ("platform/core/kernel/Control.h", "QWidget", "a Qt header from the core"),
    ("platform/core/kernel/Control.h", "platform/qt/QtPeer.h", "a Qt peer from the core"),
    ("controls/edit/Box.h", "app/Main.h", "the program from a control"),
    ("platform/os/Flags.h", "platform/os/Handler.h", "a loop of two os units"),
]


class CheckLayers(unittest.TestCase):
    def run_on(self, extra=None):
        with tempfile.TemporaryDirectory() as scratch:
            root = pathlib.Path(scratch)
            for name, text in TREE.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
            if extra:
                name, target = extra
                with (root / name).open("a") as f:
                    f.write(f'#include "{target}"\n')
            return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)

    def test_the_tree_in_the_maps_order_passes(self):
        result = self.run_on()
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_each_forbidden_include_fails_naming_it(self):
        for name, target, what in FORBIDDEN:
            with self.subTest(what):
                result = self.run_on((name, target))
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(name.rsplit(".", 1)[0], result.stdout)

    def test_a_loop_names_its_units_in_order(self):
        result = self.run_on(("platform/os/Flags.h", "platform/os/Handler.h"))
        self.assertIn("include loop: platform/os/Flags -> platform/os/Handler -> platform/os/Flags", result.stdout)


if __name__ == "__main__":
    unittest.main()
