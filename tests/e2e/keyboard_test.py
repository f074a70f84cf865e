#!/usr/bin/python3
"""The real program from the keyboard alone: once its window is up the mouse never
touches it. Under Xvfb with a notification area, a logind stand-in on a private system
bus, and keys through xdotool.

Usage: keyboard_test.py PATH/TO/sonvara [unittest options]
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

import dbusmock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import LinkRecorder, Logind, ProgramErrors, Screen, wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv.pop(1))
TITLE = "Sonvara 1.21"
QUESTION = "You want to leave me?"
ABOUT = "About program"


class KeyboardTest(dbusmock.DBusTestCase):
    @classmethod
    def setUpClass(cls):
        cls.start_system_bus()
        cls.start_session_bus()  # private and empty: no desktop session manager answers
        cls.screen = Screen(tray=True)

    @classmethod
    def tearDownClass(cls):
        cls.screen.close()
        super().tearDownClass()  # the private buses

    def setUp(self):
        self.links = LinkRecorder()
        self.runtime = tempfile.mkdtemp(prefix="runtime-")
        os.chmod(self.runtime, 0o700)
        self.logind = Logind()
        # The pointer rests in a corner, away from where the window opens.
        self.screen.xdotool("mousemove", 0, 599)
        env = dict(os.environ, DISPLAY=self.screen.name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime,
                   PATH=self.links.dir + os.pathsep + os.environ["PATH"])
        self.errors = ProgramErrors(self)
        self.process = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=self.errors.file)
        self.window = wait_for(lambda: self.screen.window_named(TITLE), 15, "the main window")
        wait_for(lambda: self.screen.has_focus(self.window), 10, "the main window to take the keyboard")
        # The icon comes after the window's first frame: a count of windows taken before it is
        # in the notification area would count it.
        wait_for(lambda: self.screen.holds_icon_of("sonvara"), 10, "the tray icon")

    def tearDown(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(5)
        self.logind.stop()
        self.links.remove()
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the windows to go")

    def keys(self, *names):
        for name in names:
            self.screen.xdotool("key", name)
            time.sleep(0.15)

    def type(self, text):
        self.screen.xdotool("type", "--delay", "60", text)
        time.sleep(0.15)

    def count_windows(self):
        return len(self.screen.windows())

    def test_the_delay_is_chosen_typed_and_started_with_keys_and_reaches_logind(self):
        # The focus opens on the kinds of ending ("turn off the power."); Tab goes to the
        # mode, the arrow chooses "Shut down after:", three Tabs reach its hours.
        self.keys("Tab", "Down", "Tab", "Tab", "Tab")
        self.type("0")
        self.keys("Tab")
        self.type("0.03")  # 1.8 s: a hundred steps of 18 ms
        self.keys("alt+s")
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the window to hide while it counts")
        self.assertEqual(self.process.wait(20), 0)
        self.assertEqual(self.logind.calls(), [("PowerOff", [True])])

    def test_the_context_menu_key_opens_the_menu_and_x_asks_to_exit(self):
        before = self.count_windows()
        self.keys("Menu")
        wait_for(lambda: self.count_windows() > before, 5, "the menu")
        self.keys("x")
        wait_for(lambda: self.screen.window_named(QUESTION), 5, "the question")
        self.keys("Return")
        self.assertEqual(self.process.wait(10), 0)
        self.assertEqual(self.logind.calls(), [])

    def test_shift_f10_and_the_arrows_open_the_about_box_and_enter_closes_it(self):
        before = self.count_windows()
        self.keys("shift+F10")
        wait_for(lambda: self.count_windows() > before, 5, "the menu")
        self.keys("Down", "Return")  # the first line: About
        wait_for(lambda: self.screen.window_named(ABOUT), 5, "the about box")
        time.sleep(0.3)
        self.keys("Return")  # the focus is on Ok
        wait_for(lambda: self.screen.window_named(ABOUT) is None, 5, "the about box to close")
        # Back in the main window, its keys work again: Alt+F4 asks, Escape answers Cancel.
        self.keys("alt+F4")
        wait_for(lambda: self.screen.window_named(QUESTION), 5, "the question")
        self.keys("Escape")
        wait_for(lambda: self.screen.window_named(QUESTION) is None, 5, "the question to go")
        self.assertIsNone(self.process.poll())


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    unittest.main(verbosity=2)
