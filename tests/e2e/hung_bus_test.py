#!/usr/bin/python3
"""The window never waits on another process: the real program under Xvfb, with the session
bus daemon stopped (SIGSTOP) from before start-up to 30 s into a 40-second countdown, and with
the logind stand-in hanging 30 s on a question asked at Start (may it, who holds it back). Throughout, the window maps
and hides as the mouse and keys ask, and the PowerOff comes on its moment.

Usage: hung_bus_test.py PATH/TO/sonvara [unittest options]
"""
import os
import signal
import subprocess
import sys
import time
import unittest
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_test  # noqa: E402  (takes the program's path from the arguments)
from desktop import MANAGER_IFACE, SLOWER, Logind, wait_for  # noqa: E402

PROGRAM = program_test.PROGRAM
TITLE = program_test.TITLE
TRAY_ICON = program_test.TRAY_ICON
LENGTH = 40.0  # seconds
HANG = 30.0


class HungBusTest(program_test.ProgramCase):
    def spawn_timed(self):
        """Starts the program and returns how long its window took to map."""
        self.env = dict(os.environ, DISPLAY=self.screen.name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime)
        spawned = time.monotonic()
        self.process = subprocess.Popen([PROGRAM], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = wait_for(lambda: self.screen.window_named(TITLE), 15, "the main window")
        mapped = time.monotonic() - spawned
        time.sleep(0.3)
        self.x, self.y, _, _ = self.screen.origin(self.window)
        return mapped

    def countdown_of_forty_seconds(self):
        """Starts it from the window; the earliest and the latest moment the PowerOff can be
        due, as the press falls somewhere within the xdotool run."""
        self.click(program_test.SHUT_DOWN_AFTER)
        self.type_into(program_test.DELAY_HOURS, "0")
        self.type_into(program_test.DELAY_MINUTES, "0.666666667")
        self.screen.xdotool("mousemove", self.x + program_test.START[0], self.y + program_test.START[1])
        before = time.monotonic()
        self.screen.xdotool("click", 1)
        after = time.monotonic()
        wait_for(lambda: self.screen.window_named(TITLE) is None, SLOWER, "the window to go to the tray at Start")
        return before + LENGTH, after + LENGTH

    def assert_on_its_moment(self, due):
        """The PowerOff came within 100 ms of the moment the press makes due."""
        earliest, latest = due
        came = self.power_off_moment(latest)
        print(f"\nPowerOff {came - earliest:+.3f} s after the earliest, {came - latest:+.3f} s after the latest "
              f"moment it can be due", file=sys.stderr)
        self.assertGreater(came, earliest - 0.1)
        self.assertLess(came, latest + 0.1)

    def power_off_moment(self, due):
        """When the PowerOff reached the stand-in: the stand-in is asked over and over from a
        second before its moment, and the start of the first asking that finds it is taken."""
        time.sleep(max(0.0, due - 1.0 - time.monotonic()))
        while time.monotonic() < due + 5:
            asked = time.monotonic()
            if self.logind.calls():
                return asked
            time.sleep(0.002)
        self.fail("no PowerOff")

    def test_a_stopped_session_bus_neither_delays_the_window_nor_the_request(self):
        self.logind = Logind()
        session_bus = type(self).session_bus_pid
        os.kill(session_bus, signal.SIGSTOP)
        try:
            stopped = time.monotonic()
            self.assertLess(self.spawn_timed(), SLOWER, "the window maps within a second")
            due = self.countdown_of_forty_seconds()
            self.assertGreater(self.answers_the_mouse_until(stopped + HANG), 3)
        finally:
            os.kill(session_bus, signal.SIGCONT)
        self.assert_on_its_moment(due)
        self.assertEqual(self.logind.calls(), [("PowerOff", [True])])
        self.assertEqual(self.process.wait(10), 0)

    def test_logind_hanging_on_the_question_at_start_neither_freezes_the_window_nor_delays_the_request(self):
        self.logind = Logind()
        self.logind.mock.AddMethod(MANAGER_IFACE, "CanPowerOff", "", "s", f"time.sleep({HANG}); ret = 'yes'")
        self.assertLess(self.spawn_timed(), SLOWER)
        due = self.countdown_of_forty_seconds()
        self.assertGreater(self.answers_the_mouse_until(due[0] - LENGTH + HANG), 3)
        self.assert_on_its_moment(due)
        self.assertEqual(self.logind.calls(), [("PowerOff", [True])])
        self.assertEqual(self.process.wait(10), 0)

    def test_logind_hanging_on_who_holds_the_ending_back_neither_freezes_the_window_nor_delays_the_request(self):
        self.logind = Logind()
        # The question at Start hangs (and the stand-in with it); the one with the request does not.
        self.logind.mock.AddMethod(MANAGER_IFACE, "ListInhibitors", "", "a(ssssuu)",
                                   f"ret = []\nif not getattr(self, 'hung', False):\n"
                                   f"    self.hung = True\n    time.sleep({HANG})")
        self.assertLess(self.spawn_timed(), SLOWER)
        due = self.countdown_of_forty_seconds()
        self.assertGreater(self.answers_the_mouse_until(due[0] - LENGTH + HANG), 3)
        self.assertGreaterEqual(len(self.logind.mock.GetMethodCalls("ListInhibitors")), 1)
        self.assert_on_its_moment(due)
        self.assertEqual(self.logind.calls(), [("PowerOff", [True])])
        self.assertEqual(self.process.wait(10), 0)


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    unittest.main(verbosity=2)
