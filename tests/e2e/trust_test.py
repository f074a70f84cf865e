#!/usr/bin/python3
"""The real program under Xvfb with a notification area, with stand-ins for logind and a
notification service on private buses: the window stays live while logind holds the answer,
an ending the system refuses is said at Start, and the warning before the end.

Usage: trust_test.py PATH/TO/sonvara [unittest options]
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

import dbus
import dbusmock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import MANAGER_IFACE, Logind, ProgramErrors, Screen, wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv.pop(1))
TITLE = "Sonvara 1.21"
NOTIFICATIONS = "org.freedesktop.Notifications"

# Where things are in the main window, from its top-left corner (the window's layout).
SHUT_DOWN_AFTER = (22, 41)
DELAY_HOURS = (129, 41)
DELAY_MINUTES = (162, 41)
START = (146, 216)
TRAY_ICON = (789, 12)


class TrustTest(dbusmock.DBusTestCase):
    @classmethod
    def setUpClass(cls):
        cls.start_system_bus()
        cls.start_session_bus()
        cls.screen = Screen(tray=True)

    @classmethod
    def tearDownClass(cls):
        cls.screen.close()
        super().tearDownClass()  # the private buses

    def setUp(self):
        self.logind = None
        self.notifications = None
        self.runtime = tempfile.mkdtemp(prefix="runtime-")
        os.chmod(self.runtime, 0o700)
        self.process = None
        self.errors = ProgramErrors(self)

    def tearDown(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait(5)
        if self.logind:
            self.logind.stop()
        if self.notifications:
            self.notifications.terminate()
            self.notifications.wait(5)
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the windows to go")

    def start(self):
        self.logind = Logind()
        env = dict(os.environ, DISPLAY=self.screen.name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime)
        self.process = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=self.errors.file)
        self.window = wait_for(lambda: self.screen.window_named(TITLE), 15, "the main window")
        time.sleep(0.3)
        self.x, self.y, _, _ = self.screen.origin(self.window)

    def start_notification_service(self):
        self.notifications, obj = self.spawn_server_template(
            "notification_daemon", {"capabilities": "actions body"}, stdout=subprocess.DEVNULL)
        self.notify_mock = dbus.Interface(obj, dbusmock.MOCK_IFACE)

    def click(self, offset, button=1):
        self.screen.click(self.x + offset[0], self.y + offset[1], button)

    def type_into(self, offset, text):
        self.click(offset)
        self.screen.xdotool("key", "ctrl+a")
        self.screen.xdotool("type", text)

    def start_countdown(self, minutes):
        self.click(SHUT_DOWN_AFTER)
        self.type_into(DELAY_HOURS, "0")
        self.type_into(DELAY_MINUTES, minutes)
        self.click(START)

    def windows_titled(self, title):
        return [w for w, name, _ in self.screen.windows() if name == title]

    def notified(self):
        return [[str(a) if isinstance(a, dbus.String) else a for a in c[1]]
                for c in self.notify_mock.GetMethodCalls("Notify")]

    def shot(self, name):
        folder = os.environ.get("SONVARA_SHOTS")
        if folder:
            self.screen.screenshot(os.path.join(folder, name))

    def test_the_window_answers_while_logind_holds_the_answer(self):
        self.start()
        self.logind.mock.AddMethod(MANAGER_IFACE, "PowerOff", "b", "", "time.sleep(5)")
        started = time.monotonic()
        self.start_countdown("0.03")  # 1.8 s
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the window to hide")
        time.sleep(max(0.0, started + 2.6 - time.monotonic()))  # the request went out at 1.8 s
        self.screen.click(*TRAY_ICON, button=1)
        wait_for(lambda: self.screen.window_named(TITLE), 3, "the window to come back while the answer waits")
        self.assertLess(time.monotonic() - started, 6.5, "it came back before logind answered")
        self.assertIsNone(self.process.poll())
        self.assertEqual(self.process.wait(15), 0, "accepted at last, the program ends")
        self.assertEqual(self.logind.calls(), [("PowerOff", [True])])

    def test_an_ending_the_system_refuses_is_said_at_start(self):
        self.start()
        self.logind.mock.AddMethod(MANAGER_IFACE, "CanPowerOff", "", "s", 'ret = "no"')
        self.start_countdown("10")
        box = wait_for(lambda: len(self.windows_titled(TITLE)) >= 2, 5, "the message")
        time.sleep(0.5)
        self.shot("refused-at-start.png")
        self.screen.xdotool("key", "Return")
        wait_for(lambda: len(self.windows_titled(TITLE)) == 1, 5, "the message to close")
        time.sleep(0.3)
        self.assertIsNotNone(self.screen.window_named(TITLE), "the window stays: nothing started")
        self.assertEqual(self.logind.calls(), [])
        self.assertTrue(box)

    def test_the_warning_pauses_or_ends_now(self):
        for action in ("pause", "now"):
            with self.subTest(action=action):
                self.start_notification_service()  # afresh, so ours is notification 1
                self.start()
                self.start_countdown("1.1")  # the one-minute warning after 6 s
                wait_for(lambda: self.notified(), 15, "the notification")
                call = self.notified()[0]
                self.assertEqual(call[0], "Sonvara")
                self.assertEqual(call[3], "Sonvara: 1 minute left")
                self.assertEqual([str(a) for a in call[5]],
                                 ["pause", "Pause", "extend", "+10 minutes", "now", "Power off now", "default", "Show"])
                time.sleep(0.3)
                self.notify_mock.EmitSignal(NOTIFICATIONS, "ActionInvoked", "us", [dbus.UInt32(1), action])
                if action == "now":
                    self.assertEqual(self.process.wait(10), 0)
                    self.assertEqual(self.logind.calls(), [("PowerOff", [True])])
                else:
                    wait_for(lambda: self.notify_mock.GetMethodCalls("CloseNotification"), 5, "the notification to go")
                    self.screen.click(*TRAY_ICON, button=1)
                    wait_for(lambda: self.screen.window_named(TITLE), 5, "the window")
                    time.sleep(0.3)
                    self.shot("paused-from-notification.png")
                    self.assertIsNone(self.process.poll())
                    self.assertEqual(self.logind.calls(), [])
                    self.process.kill()
                    self.process.wait(5)
                self.logind.stop()
                self.logind = None
                self.notifications.terminate()
                self.notifications.wait(5)
                self.notifications = None

    def test_without_a_notification_service_the_tray_icon_shows_a_balloon(self):
        self.start()
        self.start_countdown("1.1")
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the window to hide")
        # The balloon: a window of the program's own that is not its main window.
        wait_for(lambda: self.screen.find_window(lambda n, c: b"sonvara" in c.lower() and n != TITLE), 15,
                 "the balloon")
        time.sleep(0.5)
        self.shot("balloon.png")
        self.assertIsNone(self.process.poll())
        self.assertEqual(self.logind.calls(), [])


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    unittest.main(verbosity=2)
