#!/usr/bin/python3
"""The command line from a shell, against the real program under Xvfb with the logind
stand-in: a start with no timer open, and commands handed to a timer already open.

Usage: script_test.py PATH/TO/sonvara [unittest options]
"""
import os
import subprocess
import sys
import time
import unittest
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_test  # noqa: E402  (takes the program's path from the arguments)
from desktop import Logind, wait_for  # noqa: E402

PROGRAM = program_test.PROGRAM
TITLE = program_test.TITLE
# How far from its moment a request may come: the step timer's and the polling's slack.
SLACK = 1.5


class ScriptTest(program_test.ProgramCase):
    def run_command(self, *args, env=None):
        return subprocess.run([PROGRAM, *args], env=env or self.env, capture_output=True, text=True, timeout=30)

    def first_request(self, timeout):
        """Waits for the first request to logind; its name, arguments and when it came."""
        found = wait_for(lambda: self.logind.calls(), timeout, "a request to logind")
        return found[0], time.monotonic()

    def test_help_and_version_need_no_display(self):
        bare = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        bare["QT_QPA_PLATFORM"] = "xcb"
        for option, word in (("--help", "--extend"), ("--version", "1.21")):
            done = subprocess.run([PROGRAM, option], env=bare, capture_output=True, text=True, timeout=30)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertIn(word, done.stdout)
        done = subprocess.run([PROGRAM, "--at", "25:00"], env=bare, capture_output=True, text=True, timeout=30)
        self.assertEqual(done.returncode, 2)
        self.assertIn("time of day", done.stderr)

    def test_a_start_from_a_shell_with_no_timer_open_powers_off_once_at_its_moment(self):
        self.logind = Logind()
        self.env = dict(os.environ, DISPLAY=self.screen.name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime)
        started = time.monotonic()
        self.process = subprocess.Popen([PROGRAM, "--after", "0:01", "--action", "poweroff", "--start"], env=self.env,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        request, at = self.first_request(90)
        self.assertEqual(request, ("PowerOff", [True]))
        self.assertAlmostEqual(at - started, 60, delta=SLACK + 1)  # and the program's own start-up
        self.assertEqual(self.process.wait(10), 0)
        self.assertIn("state: counting", self.process.stdout.read())
        self.assertEqual(self.logind.calls(), [request])

    def test_the_open_timer_takes_pause_status_resume_extend_from_the_shell(self):
        self.start()
        done = self.run_command("--after", "0:01", "--action", "reboot", "--start")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("state: counting", done.stdout)
        self.assertIn("action: reboot", done.stdout)
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the window to go to the tray")
        self.assertEqual(self.run_command("--pause").returncode, 0)
        status = self.run_command("--status")
        self.assertEqual(status.returncode, 1, "nothing counts while paused")
        self.assertIn("state: paused", status.stdout)
        self.assertIn("remaining: 0:00:00", status.stdout)
        resumed = time.monotonic()
        self.assertEqual(self.run_command("--resume").returncode, 0)
        extended = self.run_command("--extend", "1")
        self.assertEqual(extended.returncode, 0, extended.stderr)
        status = self.run_command("--status")
        self.assertEqual(status.returncode, 0)
        self.assertIn("state: counting", status.stdout)
        request, at = self.first_request(150)
        self.assertEqual(request, ("Reboot", [True]))
        self.assertAlmostEqual(at - resumed, 120, delta=SLACK)
        self.assertEqual(self.process.wait(10), 0)

    def test_of_three_started_at_once_one_stays_and_takes_the_others_request(self):
        self.logind = Logind()
        self.env = dict(os.environ, DISPLAY=self.screen.name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime)
        starts = [subprocess.Popen([PROGRAM, "--action", "reboot"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL) for _ in range(3)]
        self.others.extend(starts)
        wait_for(lambda: sum(p.poll() is not None for p in starts) == 2, 20, "two of them to step aside")
        self.assertEqual([p.returncode for p in starts if p.poll() is not None], [0, 0])
        wait_for(lambda: len(self.windows_titled(TITLE)) == 1, 10, "one window")
        status = self.run_command("--status")
        self.assertIn("action: reboot", status.stdout)

    def test_quit_ends_the_open_timer_without_a_request_and_commands_then_find_none(self):
        self.start()
        self.start_countdown(4, minutes="10")
        self.assertEqual(self.run_command("--extend", "0").returncode, 2)
        refused = self.run_command("--resume")
        self.assertEqual(refused.returncode, 1)
        self.assertIn("not paused", refused.stderr)
        self.assertEqual(self.run_command("--quit").returncode, 0)
        self.assertEqual(self.process.wait(10), 0)
        self.assertEqual(self.logind.calls(), [])
        status = self.run_command("--status")
        self.assertEqual((status.returncode, status.stdout), (1, "state: not running\n"))
        self.assertEqual(self.run_command("--pause").returncode, 1)


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    unittest.main()
