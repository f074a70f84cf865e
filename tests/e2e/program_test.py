#!/usr/bin/python3
"""The real program driven as a user would: under Xvfb with a notification area, with a
logind stand-in on a private system bus, mouse and keys through xdotool.

Usage: program_test.py PATH/TO/sonvara [unittest options]
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

import dbusmock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import SLOWER, LinkRecorder, Logind, ProgramErrors, Screen, stop, wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv.pop(1))
TITLE = "Sonvara 1.21"

# Where things are in the main window, from its top-left corner (the window's layout).
SHUT_DOWN_AFTER = (22, 41)
DELAY_HOURS = (129, 41)
DELAY_MINUTES = (162, 41)
START = (146, 216)
KIND_ROWS = [(22, 79 + 18 * k) for k in range(5)]
# In the about box.
MAIL_LINK = (142, 116)
DOWNLOAD_LINK = (90, 160)
ABOUT_OK = (110, 207)
TRAY_ICON = (789, 12)


class ProgramCase(dbusmock.DBusTestCase):
    """The program on a private desktop; window_manager: with openbox running."""
    window_manager = False

    @classmethod
    def setUpClass(cls):
        cls.start_system_bus()
        cls.start_session_bus()  # private and empty: no desktop session manager answers
        try:
            cls.screen = Screen(tray=True, window_manager=cls.window_manager)
        except BaseException:
            super().tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.screen.close()
        super().tearDownClass()  # the private buses

    def setUp(self):
        self.logind = None
        self.links = LinkRecorder()
        self.runtime = tempfile.mkdtemp(prefix="runtime-")
        os.chmod(self.runtime, 0o700)
        self.process = None
        self.others = []
        self.errors = ProgramErrors(self)

    def tearDown(self):
        for p in self.others:
            stop(p)
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait(5)
        if self.logind:
            self.logind.stop()
        self.links.remove()
        shutil.rmtree(self.runtime, ignore_errors=True)
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the windows to go")

    def start(self, refuse=None):
        self.logind = Logind(refuse=refuse)
        self.env = dict(os.environ, DISPLAY=self.screen.name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime,
                        PATH=self.links.dir + os.pathsep + os.environ["PATH"])
        self.process = self.spawn(self.env)
        self.window = wait_for(lambda: self.screen.window_named(TITLE), 15, "the main window")
        time.sleep(0.3)
        self.x, self.y, _, _ = self.screen.origin(self.window)

    def spawn(self, env):
        return subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=self.errors.file)

    def open_about(self):
        self.click((100, 120), button=3)  # the window's menu
        time.sleep(0.5)
        self.screen.xdotool("key", "Down", "Return")  # About
        about = wait_for(lambda: self.screen.window_named("About program"), 5, "the about box")
        time.sleep(0.3)
        return about

    def click(self, offset, button=1, origin=None):
        ox, oy = origin or (self.x, self.y)
        self.screen.click(ox + offset[0], oy + offset[1], button)

    def type_into(self, offset, text):
        self.click(offset)
        self.screen.xdotool("key", "ctrl+a")
        self.screen.xdotool("type", text)

    def start_countdown(self, kind, minutes="0.03"):
        self.click(SHUT_DOWN_AFTER)
        self.type_into(DELAY_HOURS, "0")
        self.type_into(DELAY_MINUTES, minutes)  # 1.8 s: a hundred steps of 18 ms
        self.click(KIND_ROWS[kind])
        self.click(START)

    def windows_titled(self, title):
        return [w for w, name, _ in self.screen.windows() if name == title]

    def answers_the_mouse_until(self, moment):
        """Brings the window back from the tray icon and hides it from its menu, again and again
        until moment; each time, the window has to follow within a second. The count of rounds."""
        rounds = 0
        while time.monotonic() < moment:
            self.screen.click(*TRAY_ICON, button=1)
            window = wait_for(lambda: self.screen.window_named(TITLE), SLOWER, "the window back from the tray icon")
            # Taking the keyboard shows the program has handled its window's return.
            wait_for(lambda: self.screen.has_focus(window), SLOWER, "the window back to take the keyboard")
            self.x, self.y, _, _ = self.screen.origin(window)
            before = len(self.screen.windows())
            self.click((100, 120), button=3)  # the window's menu
            wait_for(lambda: len(self.screen.windows()) > before, SLOWER, "the window's menu")
            self.screen.xdotool("key", "h")  # Hide
            wait_for(lambda: self.screen.window_named(TITLE) is None, SLOWER, "the window to hide from its menu")
            rounds += 1
        return rounds


class ProgramTest(ProgramCase):
    def test_each_kind_of_ending_reaches_logind_once_and_the_program_ends(self):
        expected = {0: ("TerminateSession", ["c1"]), 1: ("TerminateSession", ["c1"]), 2: ("PowerOff", [True]),
                    3: ("Reboot", [True]), 4: ("PowerOff", [True])}
        for kind, call in expected.items():
            with self.subTest(kind=kind):
                self.start()
                self.start_countdown(kind)
                self.assertIsNone(self.screen.window_named(TITLE), "the window hides while it counts")
                self.assertEqual(self.process.wait(20), 0)
                self.assertEqual(self.logind.calls(), [call])
                self.logind.stop()
                self.logind = None

    def test_a_refused_request_keeps_the_program_open_and_shows_why(self):
        self.start(refuse="PowerOff")
        self.start_countdown(4)
        wait_for(lambda: len(self.windows_titled(TITLE)) >= 2, 20, "the window and the failure message")
        time.sleep(0.5)
        self.assertIsNone(self.process.poll(), "the program stays open")
        self.assertEqual(self.logind.calls(), [("PowerOff", [True])])
        self.screen.xdotool("key", "Return")  # OK on the message
        wait_for(lambda: len(self.windows_titled(TITLE)) == 1, 5, "the message to close")
        self.assertIsNone(self.process.poll())

    def test_exit_asks_first_and_cancel_changes_nothing(self):
        self.start()
        self.click((100, 190))  # focus inside the window (the gauge's panel)
        self.screen.xdotool("key", "alt+F4")
        wait_for(lambda: self.windows_titled("You want to leave me?"), 5, "the question")
        self.screen.xdotool("key", "Escape")
        wait_for(lambda: not self.windows_titled("You want to leave me?"), 5, "the question to go")
        time.sleep(0.3)
        self.assertIsNone(self.process.poll())
        self.screen.xdotool("key", "alt+F4")
        wait_for(lambda: self.windows_titled("You want to leave me?"), 5, "the question")
        self.screen.xdotool("key", "Return")
        self.assertEqual(self.process.wait(10), 0)
        self.assertEqual(self.logind.calls(), [])

    def test_the_close_box_ends_the_program_at_once(self):
        self.start()
        self.screen.close_window(self.window)
        self.assertEqual(self.process.wait(10), 0)
        self.assertEqual(self.logind.calls(), [])

    def test_the_tray_icon_restores_the_window_and_shows_the_menu(self):
        self.start()
        self.start_countdown(4, minutes="10")
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the window to hide")
        before = len(self.screen.windows())
        self.screen.click(*TRAY_ICON, button=3)
        wait_for(lambda: len(self.screen.windows()) > before, 5, "the menu")
        self.screen.xdotool("key", "Escape")
        wait_for(lambda: len(self.screen.windows()) == before, 5, "the menu to close")
        self.screen.click(*TRAY_ICON, button=1)
        wait_for(lambda: self.screen.window_named(TITLE), 5, "the window to come back")

    def test_the_window_comes_back_when_the_notification_area_goes_and_the_countdown_goes_on(self):
        self.start()
        self.start_countdown(4, minutes="0.1")  # 6 s
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the window to hide")
        try:
            self.screen.stop_tray()
            wait_for(lambda: self.screen.window_named(TITLE), 1, "the window to come back")
        finally:
            if not self.screen.tray:
                self.screen.start_tray()
        self.assertEqual(self.process.wait(20), 0)
        self.assertEqual(self.logind.calls(), [("PowerOff", [True])])

    def test_a_second_start_shows_the_running_timer_and_steps_aside(self):
        self.start()
        self.start_countdown(4, minutes="10")
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the window to hide")
        second = self.spawn(self.env)
        self.others.append(second)
        self.assertEqual(second.wait(10), 0)
        wait_for(lambda: self.screen.window_named(TITLE), 2, "the running timer's window")
        time.sleep(0.5)
        self.assertEqual(len(self.windows_titled(TITLE)), 1)
        self.assertIsNone(self.process.poll())
        # The name is one per session bus, whatever login session a start comes from, an id
        # too long for a bus name included.
        for session in ("other", "s" * 300):
            other = self.spawn(dict(self.env, XDG_SESSION_ID=session))
            self.others.append(other)
            self.assertEqual(other.wait(10), 0)
            self.assertEqual(len(self.windows_titled(TITLE)), 1)

    def test_sigterm_and_sigint_end_it_cleanly_without_a_request(self):
        for sig, about in ((signal.SIGTERM, False), (signal.SIGINT, False), (signal.SIGHUP, False),
                           (signal.SIGTERM, True)):
            with self.subTest(signal=sig.name, about_box_open=about):
                try:
                    self.start()
                    if about:  # a modal window runs a loop of its own
                        self.open_about()
                    else:
                        self.start_countdown(4, minutes="0.05")  # 3 s, of 30 ms steps
                        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the window to hide")
                    self.process.send_signal(sig)
                    self.assertEqual(self.process.wait(10), 0)
                    self.assertEqual(self.logind.calls(), [])
                finally:
                    self.tearDown()
                    self.setUp()

    def test_about_opens_centred_and_launches_the_links(self):
        self.start()
        about = self.open_about()
        ax, ay, aw, ah = self.screen.origin(about)
        _, _, mw, mh = self.screen.origin(self.window)
        # Centred over the main window, the halves cut toward zero.
        self.assertEqual((ax, ay), (self.x + int((mw - aw) / 2), self.y + int((mh - ah) / 2)))
        self.click(MAIL_LINK, origin=(ax, ay))
        self.click(DOWNLOAD_LINK, origin=(ax, ay))
        wait_for(lambda: len(self.links.opened()) == 3, 5, "three addresses")
        opened = self.links.opened()
        self.assertTrue(opened[0].startswith("mailto:"), opened)
        self.assertTrue(opened[1].startswith("https://") and opened[1].endswith(".zip"), opened)
        self.assertTrue(opened[2].startswith("https://") and not opened[2].endswith(".zip"), opened)
        self.click(ABOUT_OK, origin=(ax, ay))
        wait_for(lambda: self.screen.window_named("About program") is None, 5, "the about box to close")



class MinimiseBoxTest(ProgramCase):
    """Paths that need a window manager."""
    window_manager = True

    def test_the_minimise_box_hides_the_window_behind_the_tray_icon(self):
        self.start()
        # The request the minimise box makes: the window manager iconifies the window.
        self.screen.xdotool("windowminimize", self.window.id)
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the window to hide")
        time.sleep(0.5)
        self.assertIsNone(self.screen.window_named(TITLE), "it stays hidden, not iconified on the desktop")
        self.screen.click(*TRAY_ICON, button=1)
        wait_for(lambda: self.screen.window_named(TITLE), 5, "the window to come back")
        self.assertIsNone(self.process.poll())
        self.assertEqual(self.logind.calls(), [])

if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    unittest.main(verbosity=2)
