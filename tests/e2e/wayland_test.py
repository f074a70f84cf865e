#!/usr/bin/python3
"""The real program under a Wayland compositor: a headless weston on a private runtime
directory, whose scene graph must show the program's main window as a top-level surface
titled as the window and carrying the application id of the program's desktop entry. With
no X11 notification area there, the tray icon goes to a StatusNotifierItem host when one
is on the session bus (a stand-in watcher here).

Usage: wayland_test.py PATH/TO/sonvara DESKTOP_ID [unittest options]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import dbus
import dbusmock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import ProgramErrors, wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv.pop(1))
DESKTOP_ID = sys.argv.pop(1)
TITLE = "Sonvara 1.21"
WATCHER = "org.kde.StatusNotifierWatcher"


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

    def start_program(self):
        errors = ProgramErrors(self)
        program = subprocess.Popen([PROGRAM], env=dict(self.weston.env, QT_QPA_PLATFORM="wayland"),
                                   stdout=errors.file, stderr=subprocess.STDOUT)
        program.errors = errors
        self.addCleanup(program.wait, 10)
        self.addCleanup(program.terminate)
        return program

    def test_main_window_shows_with_the_desktop_entry_application_id(self):
        program = self.start_program()
        shown = wait_for(lambda: self.weston.toplevels() or program.poll() is not None, 20, "a top-level window")
        self.assertIsNone(program.poll(), program.errors.text())
        self.assertEqual(shown, [(TITLE, DESKTOP_ID)])

    def test_tray_icon_goes_to_the_status_notifier_host(self):
        watcher = self.spawn_server(WATCHER, "/StatusNotifierWatcher", WATCHER, stdout=subprocess.DEVNULL)
        self.addCleanup(watcher.wait, 10)
        self.addCleanup(watcher.terminate)
        mock = dbus.Interface(self.get_dbus().get_object(WATCHER, "/StatusNotifierWatcher"), dbusmock.MOCK_IFACE)
        mock.AddProperties(WATCHER, {"IsStatusNotifierHostRegistered": True, "ProtocolVersion": dbus.Int32(0),
                                     "RegisteredStatusNotifierItems": dbus.Array([], signature="s")})
        mock.AddMethod(WATCHER, "RegisterStatusNotifierItem", "s", "", "")
        self.start_program()
        calls = wait_for(lambda: [c for c in mock.GetCalls() if c[1] == "RegisterStatusNotifierItem"], 20,
                         "the tray icon to register")
        service = str(calls[0][2][0])
        item = self.get_dbus().get_object(service, "/StatusNotifierItem")
        props = dbus.Interface(item, dbus.PROPERTIES_IFACE).GetAll("org.kde.StatusNotifierItem")
        self.assertEqual(props["Status"], "Active")
        self.assertTrue(props["IconPixmap"], "the item has no picture")


if __name__ == "__main__":
    unittest.main()
