#!/usr/bin/python3
"""What `cmake --install` puts under a prefix, checked the way a desktop uses it: the entry
and the AppStream file pass their validators, the entry's icon is there at every size, the
manual page names the program, and the entry's command line starts the installed program,
whose window carries the class the entry names.

Usage: installed_tree_test.py BUILD_DIR [unittest options]
"""
import configparser
import glob
import gzip
import os
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

import dbusmock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Screen, wait_for  # noqa: E402

BUILD = os.path.abspath(sys.argv.pop(1))
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", head[16:24])


class InstalledTreeTest(dbusmock.DBusTestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="installed-")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", "/usr", "--component", "program"],
                       env=dict(os.environ, DESTDIR=cls.root), check=True, stdout=subprocess.DEVNULL)
        cls.usr = os.path.join(cls.root, "usr")
        entries = glob.glob(os.path.join(cls.usr, "share/applications/*.desktop"))
        assert len(entries) == 1, entries
        cls.entry_path = entries[0]
        cls.app_id = os.path.basename(cls.entry_path)[: -len(".desktop")]
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(cls.entry_path)
        cls.entry = parser["Desktop Entry"]
        cls.metainfo = os.path.join(cls.usr, "share/metainfo", cls.app_id + ".metainfo.xml")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)
        super().tearDownClass()  # the private buses

    def test_entry_and_appstream_files_pass_their_validators(self):
        for command in (["desktop-file-validate", self.entry_path],
                        ["appstreamcli", "validate", "--no-net", "--explain", self.metainfo],
                        ["appstreamcli", "validate-tree", "--no-net", self.root]):
            with self.subTest(command=command[0:2]):
                result = subprocess.run(command, capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_entry_names_the_icon_and_program_that_are_installed(self):
        self.assertEqual(self.entry["Icon"], self.app_id)
        program = shlex.split(self.entry["Exec"])[0]
        self.assertTrue(os.access(os.path.join(self.usr, "bin", program), os.X_OK), program)
        with open(self.metainfo) as f:
            metainfo = f.read()
        self.assertIn(f"<id>{self.app_id}</id>", metainfo)
        self.assertIn(f'<launchable type="desktop-id">{self.app_id}.desktop</launchable>', metainfo)
        self.assertIn(f"<binary>{program}</binary>", metainfo)
        self.assertIn("<developer_name>The developers of Sonvara</developer_name>", metainfo)

    def test_icon_is_installed_at_each_size_at_that_size(self):
        hicolor = os.path.join(self.usr, "share/icons/hicolor")
        for size in ICON_SIZES:
            with self.subTest(size=size):
                path = os.path.join(hicolor, f"{size}x{size}", "apps", self.app_id + ".png")
                self.assertEqual(png_size(path), (size, size))
        svg = os.path.join(hicolor, "scalable/apps", self.app_id + ".svg")
        with open(svg) as f:
            self.assertIn("<svg", f.read())

    def test_manual_page_names_the_program(self):
        program = shlex.split(self.entry["Exec"])[0]
        with gzip.open(os.path.join(self.usr, "share/man/man1", program + ".1.gz"), "rt") as f:
            page = f.read()
        self.assertRegex(page, rf"(?m)^\.TH {program.upper()} 1 ")
        self.assertRegex(page, rf"(?m)^\.SH NAME\n{program} \\- \S")
        self.assertRegex(page, r"(?m)^\.SH AUTHOR\nThe developers of Sonvara <")

    def test_the_bus_interface_and_the_completion_are_where_their_tools_look(self):
        with open(os.path.join(self.usr, "share/dbus-1/interfaces", self.app_id + ".Timer.xml")) as f:
            self.assertIn(f'<interface name="{self.app_id}.Timer">', f.read())
        program = shlex.split(self.entry["Exec"])[0]
        completion = os.path.join(self.usr, "share/bash-completion/completions", program)
        words = subprocess.run(["bash", "-c", f'. "{completion}"; COMP_WORDS=({program} --action p); COMP_CWORD=2; '
                                f'_{program}; echo "${{COMPREPLY[@]}}"'], capture_output=True, text=True, check=True)
        self.assertEqual(words.stdout.split(), ["poweroff"])

    def test_entry_command_starts_the_program_with_the_window_class_it_names(self):
        self.start_system_bus()
        self.start_session_bus()  # private and empty
        screen = Screen(tray=False)
        process = None
        try:
            env = dict(os.environ, DISPLAY=screen.name, QT_QPA_PLATFORM="xcb",
                       PATH=os.path.join(self.usr, "bin") + os.pathsep + os.environ["PATH"])
            process = subprocess.Popen(shlex.split(self.entry["Exec"]), env=env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            window = wait_for(lambda: screen.find_window(lambda name, cls: name == "Sonvara 1.21"), 20,
                              "the program's window")
            self.assertEqual(window.get_wm_class()[1], self.entry["StartupWMClass"])
        finally:
            if process:
                process.terminate()
                process.wait(10)
            screen.close()


if __name__ == "__main__":
    unittest.main()
