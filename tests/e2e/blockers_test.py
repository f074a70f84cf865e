#!/usr/bin/python3
"""Who holds the ending back, and ten minutes more, in the real program under Xvfb with the
logind and notification-service stand-ins on private buses: a lock taken while the countdown
runs is named in the one-minute warning, "+10 minutes" from that notification moves the
PowerOff, and the window answers the mouse throughout.

Usage: blockers_test.py PATH/TO/sonvara [unittest options]
"""
import os
import subprocess
import sys
import time
import unittest
import warnings

import dbus
import dbusmock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_test  # noqa: E402  (takes the program's path from the arguments)
from desktop import MANAGER_IFACE, stop, wait_for  # noqa: E402

TITLE = program_test.TITLE
NOTIFICATIONS = "org.freedesktop.Notifications"
TIMER = ("org.example.Sonvara", "/org/example/Sonvara", "org.example.Sonvara.Timer")


class BlockersTest(program_test.ProgramCase):
    def setUp(self):
        super().setUp()
        self.notifications, obj = self.spawn_server_template(
            "notification_daemon", {"capabilities": "actions body"}, stdout=subprocess.DEVNULL)
        self.notify_mock = dbus.Interface(obj, dbusmock.MOCK_IFACE)

    def tearDown(self):
        super().tearDown()
        stop(self.notifications)

    def notified(self):
        return [[str(a) if isinstance(a, dbus.String) else a for a in c[1]]
                for c in self.notify_mock.GetMethodCalls("Notify")]

    def asked(self):
        """How often the program asked logind who holds the ending back."""
        return len(self.logind.mock.GetMethodCalls("ListInhibitors"))

    def timer(self, name):
        """A property of the program's own bus interface."""
        service, path, interface = TIMER
        obj = self.get_dbus(system_bus=False).get_object(service, path)
        return obj.Get(interface, name, dbus_interface=dbus.PROPERTIES_IFACE, timeout=5)

    def test_a_lock_taken_mid_countdown_is_named_in_the_warning_and_ten_minutes_more_move_the_power_off(self):
        self.start()
        self.start_countdown(4, minutes="1.5")  # the one-minute warning 30 s in
        started = time.monotonic()
        wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the window to go to the tray")
        wait_for(lambda: self.asked() >= 1, 10, "the question at Start")
        self.logind.add_lock("Backup", "copying files")
        self.logind.add_lock("Network", "saying goodbye", mode="delay")  # not a blocker

        # The window follows the mouse while the countdown asks again at the warning.
        self.assertGreater(self.answers_the_mouse_until(started + 34), 5)
        self.assertGreaterEqual(self.asked(), 2, "asked again at the warning")
        warning = wait_for(lambda: [n for n in self.notified() if n[3] == "Sonvara: 1 minute left"], 15,
                           "the one-minute warning")[0]
        self.assertEqual(warning[4], "Then it will power off the computer.\nHeld back now by Backup: copying files.")
        self.assertEqual(len(self.notified()), 1, "nobody held it back at Start: no notice then")

        deadline = int(self.timer("Deadline"))
        self.notify_mock.EmitSignal(NOTIFICATIONS, "ActionInvoked", "us", [dbus.UInt32(1), "extend"])
        moved = wait_for(lambda: int(self.timer("Deadline")) != deadline and int(self.timer("Deadline")), 5,
                         "the moment to move")
        self.assertAlmostEqual((moved - deadline) / 1e6, 600, delta=0.5)
        self.assertGreater(int(self.timer("Remaining")), 600)
        self.assertEqual(str(self.timer("State")), "counting")

        # The old moment passes with the window live and no request.
        self.assertGreater(self.answers_the_mouse_until(started + 90 + 3), 10)
        self.assertEqual(self.logind.calls(), [])
        self.assertIsNone(self.process.poll())


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    unittest.main(verbosity=2)
