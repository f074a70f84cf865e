"""A private desktop for driving the real program: Xvfb, a notification area, private
system and session buses with a logind stand-in, a recording xdg-open, and X helpers."""
import os
import select
import shlex
import shutil
import subprocess
import tempfile
import time

import dbus
import dbusmock
from Xlib import X, display, protocol

LOGIND = "org.freedesktop.login1"
MANAGER_IFACE = "org.freedesktop.login1.Manager"
LOGIND_STAND_IN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "logind_stand_in.py")


# How much slower than a plain build the program under test may answer: the sanitized build
# (scripts/sanitize.sh sets it) runs several times slower, so the limits that stand for
# "at once" to a user are scaled by it. The limits that check a moment are not.
SLOWER = float(os.environ.get("SONVARA_TEST_SLOWER", "1"))


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class ProgramErrors:
    """A file for the standard error of the programs a test starts, read once the test has
    ended them: a sanitizer's report there (the sanitized build's) fails the test."""
    REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error: ")

    def __init__(self, test, prefix="program-"):
        self.file = tempfile.NamedTemporaryFile(prefix=prefix, suffix=".log")
        test.addCleanup(self._check, test)  # after tearDown, which ends the programs

    def text(self):
        with open(self.file.name, errors="replace") as f:
            return f.read()

    def _check(self, test):
        text = self.text()
        self.file.close()
        if any(report in text for report in self.REPORTS):
            test.fail("a sanitizer reported on the program's standard error:\n" + text)


def stop(process):
    """Ends a process we started and reaps it, by force if it does not go."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(5)


class Screen:
    """Xvfb on a display it picks itself, with a notification area (trayer) and, when asked,
    a window manager (openbox). Every process it starts is stopped by close()."""

    def __init__(self, tray=True, window_manager=False, size="800x600"):
        self.xvfb = self.tray = self.window_manager = self.x = None
        try:
            self._start_xvfb(size)
            self.x = wait_for(self._connect, 10, "Xvfb")
            if window_manager:
                self._start_window_manager()
            if tray:
                self.start_tray()
        except BaseException:
            self.close()
            raise

    def start_tray(self):
        """The notification area (trayer), at the top right corner."""
        self.tray = self._spawn(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                                 "--width", "80", "--height", "24"])
        wait_for(self._tray_window, 10, "the notification area")

    def stop_tray(self):
        """The notification area goes away, as when its program ends."""
        stop(self.tray)
        self.tray = None
        wait_for(lambda: not self._tray_window(), 10, "the notification area to go")

    def _tray_window(self):
        return self.find_window(lambda n, c: c and b"trayer" in c.lower())

    def _start_xvfb(self, size):
        # Xvfb takes the first display whose lock file and sockets are all free and writes
        # its number down: no guess of ours can collide with a server we cannot see.
        read_end, write_end = os.pipe()
        try:
            self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24",
                                          "-nolisten", "tcp"],
                                         pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            write_end = None
            number = b""
            deadline = time.monotonic() + 10
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    raise AssertionError("Xvfb did not name its display")
                number += chunk
            self.name = f":{int(number)}"
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def _spawn(self, argv):
        return subprocess.Popen(argv, env=dict(os.environ, DISPLAY=self.name),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def _start_window_manager(self):
        # openbox owns the screen before it is ready to manage windows: a window mapped in
        # between stays unmapped and unframed. Its startup command runs once it is ready.
        ready = tempfile.mkdtemp(prefix="openbox-")
        try:
            flag = os.path.join(ready, "ready")
            self.window_manager = self._spawn(["openbox", "--sm-disable", "--startup", "touch " + shlex.quote(flag)])
            wait_for(lambda: os.path.exists(flag), 10, "the window manager")
        finally:
            shutil.rmtree(ready, ignore_errors=True)

    def window_manager_running(self):
        # A window manager owns the screen's WM_S0 selection while it runs.
        return self.x.get_selection_owner(self.x.intern_atom("WM_S0")) != X.NONE

    def processes(self):
        """The processes this screen started and still holds."""
        return [p for p in (self.window_manager, self.tray, self.xvfb) if p]

    def _connect(self):
        try:
            return display.Display(self.name)
        except Exception:
            return None

    def close(self):
        if self.x:
            self.x.close()
            self.x = None
        for p in self.processes():
            stop(p)
        self.xvfb = self.tray = self.window_manager = None

    def windows(self):
        """Mapped top-level windows with their names and classes. Under a window manager a
        program's window sits inside the manager's frame: the program's window is given."""
        result = []
        for w in self.x.screen().root.query_tree().children:
            try:
                if w.get_attributes().map_state != X.IsViewable:
                    continue
                w = self._client(w, 3) or w
                name = self._name(w)
                wm_class = w.get_wm_class()
                result.append((w, name or "", (wm_class[1] if wm_class else "").encode()))
            except Exception:
                continue
        return result

    def _name(self, window):
        # A title outside Latin-1 (Cyrillic, say) is only whole in the UTF-8 _NET_WM_NAME.
        utf8 = window.get_full_property(self.x.intern_atom("_NET_WM_NAME"), self.x.intern_atom("UTF8_STRING"))
        if utf8 and utf8.value:
            value = utf8.value
            return (value if isinstance(value, bytes) else bytes(value)).decode("utf-8", "replace")
        return window.get_wm_name()

    def _client(self, window, depth):
        """The first window at or below WINDOW that names itself, as programs' windows do."""
        if window.get_wm_name() or window.get_wm_class():
            return window
        if depth:
            for child in window.query_tree().children:
                found = self._client(child, depth - 1)
                if found:
                    return found
        return None

    def find_window(self, match):
        for w, name, wm_class in self.windows():
            if match(name, wm_class):
                return w
        return None

    def window_named(self, name):
        return self.find_window(lambda n, c: n == name)

    def holds_icon_of(self, program):
        """Whether the notification area holds an icon of PROGRAM (its window class): the
        icon's window is top-level until the area takes it in."""
        def holds(window, depth):
            wm_class = window.get_wm_class()
            if wm_class and program in wm_class[1].lower():
                return True
            return depth > 0 and any(holds(child, depth - 1) for child in window.query_tree().children)
        area = self._tray_window()
        try:
            return bool(area) and holds(area, 4)
        except Exception:  # a window went while we looked
            return False

    def has_focus(self, window):
        """Whether the keyboard's input goes to WINDOW or a window inside it: keys sent before
        the program has taken the focus would go elsewhere."""
        focus = self.x.get_input_focus().focus
        while isinstance(focus, type(window)) and focus.id != self.x.screen().root.id:
            if focus.id == window.id:
                return True
            focus = focus.query_tree().parent
        return False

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
    """The logind stand-in (tests/support/logind_stand_in.py) on the private system bus, with a
    session for this user; its mock interface adds and drops locks and sets the schedule."""

    def __init__(self, refuse=None):
        self.process, self.obj = dbusmock.DBusTestCase.spawn_server_template(LOGIND_STAND_IN, {},
                                                                             stdout=subprocess.DEVNULL)
        self.mock = dbus.Interface(self.obj, dbusmock.MOCK_IFACE)
        self.obj.AddSession("c1", "seat0", dbus.UInt32(os.getuid()), "tester", True)
        self.mock.AddMethod(MANAGER_IFACE, "GetSessionByPID", "u", "o",
                            'ret = dbus.ObjectPath("/org/freedesktop/login1/session/c1")')
        if refuse:
            self.mock.AddMethod(MANAGER_IFACE, refuse, "b", "",
                                "raise dbus.exceptions.DBusException('Interactive authentication required.', "
                                "name='org.freedesktop.DBus.Error.InteractiveAuthorizationRequired')")

    def add_lock(self, who, why, what="shutdown", mode="block", uid=1000, pid=4242):
        self.mock.AddLock(what, who, why, mode, dbus.UInt32(uid), dbus.UInt32(pid))

    def drop_lock(self, who):
        self.mock.DropLock(who)

    def schedule(self, kind, usec):
        """logind's own shutdown, as `shutdown +N` sets it; usec 0 clears it."""
        self.mock.ScheduleShutdown(kind, dbus.UInt64(usec))

    def calls(self):
        names = ("PowerOff", "Reboot", "TerminateSession")
        return [(str(c[1]), [a for a in c[2]]) for c in self.mock.GetCalls() if str(c[1]) in names]

    def stop(self):
        stop(self.process)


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
