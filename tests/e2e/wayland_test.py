#!/usr/bin/python3
"""The real program under a Wayland compositor: a headless weston on a private runtime
directory, whose scene graph must show the program's main window as a top-level surface
titled as the window and carrying the application id of the program's desktop entry.

Usage: wayland_test.py PATH/TO/sonvara DESKTOP_ID [unittest options]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import dbusmock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv.pop(1))
DESKTOP_ID = sys.argv.pop(1)
TITLE = "Sonvara 1.21"


class Weston:
    """weston with its headless back end, its debug protocol on, on a socket of its own."""

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="wayland-")
        os.chmod(self.runtime, 0o700)
        self.socket = "wayland-test"
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket)
        self.env.pop("DISPLAY", None)
        self.log = open(os.path.join(self.runtime, "weston.log"), "w")
        self.process = subprocess.Popen(["weston", "--backend=headless-backend.so", "--use-pixman", "--no-config",
                                         "--debug", "--idle-time=0", f"--socket={self.socket}",
                                         "--width=800", "--height=600"],
                                        env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        wait_for(lambda: os.path.exists(os.path.join(self.runtime, self.socket)) or self.process.poll() is not None,
                 20, "weston's socket")
        assert self.process.poll() is None, self.log_text()

    def log_text(self):
        with open(self.log.name) as f:
            return f.read()

    def scene_graph(self):
        result = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                                timeout=10)
        return result.stdout

    def toplevels(self):
        """(title, application id) of each top-level window the compositor shows."""
        return re.findall(r"role xdg_toplevel, .*?top-level window '([^']*)' of ([^,]*),", self.scene_graph())

    def close(self):
        self.process.terminate()
        self.process.wait(10)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)


class WaylandTest(dbusmock.DBusTestCase):
    @classmethod
    def setUpClass(cls):
        cls.start_system_bus()
        cls.start_session_bus()  # private and empty: no tray host, no session manager

    def setUp(self):
        self.weston = Weston()
        self.addCleanup(self.weston.close)

    def test_main_window_shows_with_the_desktop_entry_application_id(self):
        program = subprocess.Popen([PROGRAM], env=dict(self.weston.env, QT_QPA_PLATFORM="wayland"),
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            shown = wait_for(lambda: self.weston.toplevels() or program.poll() is not None, 20, "a top-level window")
            self.assertIsNone(program.poll(), program.stdout.read() if program.poll() is not None else "")
            self.assertEqual(shown, [(TITLE, DESKTOP_ID)])
        finally:
            program.terminate()
            program.wait(10)


if __name__ == "__main__":
    unittest.main()
