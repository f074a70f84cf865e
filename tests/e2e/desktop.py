"""A private desktop for driving the real program: Xvfb, a notification area, private
system and session buses with a logind stand-in, a recording xdg-open, and X helpers."""
import os
import shutil
import subprocess
import tempfile
import time

import dbus
import dbusmock
from Xlib import X, display, protocol

LOGIND = "org.freedesktop.login1"
MANAGER_IFACE = "org.freedesktop.login1.Manager"


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class Screen:
    """Xvfb with trayer on a display of its own, and optionally a window manager (openbox)."""

    def __init__(self, tray=True, window_manager=False):
        self.name = self._free_display()
        self.xvfb = subprocess.Popen(["Xvfb", self.name, "-screen", "0", "800x600x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.x = wait_for(self._connect, 10, "Xvfb")
        self.tray = None
        self.window_manager = None
        if window_manager:
            self.window_manager = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=self.name),
                                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for(self._window_manager_ready, 10, "the window manager")
        if tray:
            self.tray = subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                                          "--width", "80", "--height", "24"],
                                         env=dict(os.environ, DISPLAY=self.name),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for(lambda: self.find_window(lambda n, c: c and b"trayer" in c.lower()), 10, "the notification area")

    @staticmethod
    def _free_display():
        for n in range(140, 400):
            if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
                return f":{n}"
        raise RuntimeError("no free display")

    def _connect(self):
        try:
            return display.Display(self.name)
        except Exception:
            return None

    def _window_manager_ready(self):
        atom = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        return self.x.screen().root.get_full_property(atom, X.AnyPropertyType) is not None

    def close(self):
        for p in (self.tray, self.window_manager, self.xvfb):
            if p:
                p.terminate()
                p.wait(5)

    def windows(self):
        """Mapped top-level windows with their names and classes."""
        result = []
        for w in self.x.screen().root.query_tree().children:
            try:
                if w.get_attributes().map_state != X.IsViewable:
                    continue
                name = w.get_wm_name()
                wm_class = w.get_wm_class()
                result.append((w, name or "", (wm_class[1] if wm_class else "").encode()))
            except Exception:
                continue
        return result

    def find_window(self, match):
        for w, name, wm_class in self.windows():
            if match(name, wm_class):
                return w
        return None

    def window_named(self, name):
        return self.find_window(lambda n, c: n == name)

    def origin(self, window):
        g = window.get_geometry()
        t = window.translate_coords(self.x.screen().root, 0, 0)
        return -t.x, -t.y, g.width, g.height

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=dict(os.environ, DISPLAY=self.name), check=True)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y, "click", button)
        time.sleep(0.15)

    def close_window(self, window):
        """What the close box does: ask the window to close itself."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.x.flush()

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.name, "-window", "root", path], check=True)


class Logind:
    """The logind stand-in on the private system bus, with a session for this user."""

    def __init__(self, refuse=None):
        self.process, self.obj = dbusmock.DBusTestCase.spawn_server_template("logind", {}, stdout=subprocess.DEVNULL)
        self.mock = dbus.Interface(self.obj, dbusmock.MOCK_IFACE)
        self.obj.AddSession("c1", "seat0", dbus.UInt32(os.getuid()), "tester", True)
        self.mock.AddMethod(MANAGER_IFACE, "GetSessionByPID", "u", "o",
                            'ret = dbus.ObjectPath("/org/freedesktop/login1/session/c1")')
        if refuse:
            self.mock.AddMethod(MANAGER_IFACE, refuse, "b", "",
                                "raise dbus.exceptions.DBusException('Interactive authentication required.', "
                                "name='org.freedesktop.DBus.Error.InteractiveAuthorizationRequired')")

    def calls(self):
        names = ("PowerOff", "Reboot", "TerminateSession")
        return [(str(c[1]), [a for a in c[2]]) for c in self.mock.GetCalls() if str(c[1]) in names]

    def stop(self):
        self.process.terminate()
        self.process.wait(5)


class LinkRecorder:
    """An xdg-open first on PATH that writes down what it was asked to open."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="xdg-open-")
        self.log = os.path.join(self.dir, "opened")
        script = os.path.join(self.dir, "xdg-open")
        with open(script, "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.log}"\n')
        os.chmod(script, 0o755)

    def opened(self):
        try:
            with open(self.log) as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def remove(self):
        shutil.rmtree(self.dir, ignore_errors=True)
