"""The flat gallery on a private desktop with a window manager, for tests that drive its
controls with xdotool: the window's place, clicks and keys in its client area, the lines
the gallery logs on stderr, and the framed drop-down windows that open under a control."""
import os
import subprocess
import sys
import time
import unittest

from desktop import ProgramErrors, Screen, wait_for

GALLERY = sys.argv.pop(1) if len(sys.argv) > 1 else "zuvex_gallery"


class GalleryCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Tall enough for a calendar dropped down from the gallery's lowest rows: a window
        # reaching past the screen's edge is moved by the window manager.
        cls.screen = Screen(tray=False, window_manager=True, size="1024x768")

    @classmethod
    def tearDownClass(cls):
        cls.screen.close()

    def setUp(self):
        self.log = ProgramErrors(self, prefix="gallery-").file
        env = dict(os.environ, DISPLAY=self.screen.name, QT_QPA_PLATFORM="xcb")
        self.gallery = subprocess.Popen([GALLERY], env=env, stdout=subprocess.DEVNULL, stderr=self.log)
        self.window = wait_for(lambda: self.search("Zuvex controls"), 15, "the gallery window")
        # The window manager frames the window and only then tells the program where it
        # is: a click before the program knows drops a drop-down at the unframed place.
        wait_for(self.framed, 10, "the window manager to frame the gallery")
        time.sleep(0.5)
        self.ox, self.oy = self.absolute(self.window)
        self.seen = 0

    def tearDown(self):
        self.gallery.terminate()
        self.gallery.wait(5)

    def x(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=dict(os.environ, DISPLAY=self.screen.name),
                              capture_output=True, text=True).stdout

    def search(self, name):
        ids = self.x("search", "--onlyvisible", "--name", name).split()
        return ids[0] if ids else None

    def framed(self):
        window = self.screen.x.create_resource_object("window", int(self.window, 0))
        return window.get_full_property(self.screen.x.intern_atom("_NET_FRAME_EXTENTS"), 0) is not None

    def absolute(self, window):
        info = subprocess.run(["xwininfo", "-id", window], env=dict(os.environ, DISPLAY=self.screen.name),
                              capture_output=True, text=True).stdout
        value = lambda key: int(next(l for l in info.splitlines() if key in l).split(":")[1])
        return value("Absolute upper-left X"), value("Absolute upper-left Y")

    def click(self, x, y, button=1):
        """A click at a point of the gallery's client area."""
        self.x("mousemove", self.ox + x, self.oy + y, "click", button)

    def click_button(self, rect):
        """A click on the drop-down button at the right edge of a control (left, top, width, height)."""
        left, top, width, height = rect
        self.click(left + width - 5, top + height // 2)

    def key(self, *keys):
        """Keys to the window that has the keyboard."""
        self.x("key", "--delay", "60", *keys)

    def events(self):
        """The gallery's log lines since the last call."""
        with open(self.log.name) as f:
            lines = [l.strip()[len("gallery: "):] for l in f if l.startswith("gallery: ")]
        new, self.seen = lines[self.seen:], len(lines)
        return new

    def wait_events(self, expected):
        got = []
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and len(got) < len(expected):
            got += self.events()
            time.sleep(0.05)
        time.sleep(0.2)
        got += self.events()
        self.assertEqual(got, expected)

    def window_under(self, rect, width=None):
        """The mapped top-level window whose frame's top-left corner lies one pixel under the
        control (left, top, width, height), with the given width if one is given."""
        left, top, _, height = rect
        want = (self.ox + left, self.oy + top + height + 1)
        root = self.screen.x.screen().root
        for w in root.query_tree().children:
            try:
                if w.get_attributes().map_state != 2:
                    continue
                g = w.get_geometry()
                t = w.translate_coords(root, 0, 0)
                if (-t.x, -t.y) == want and (width is None or g.width == width):
                    return w
            except Exception:
                continue
        return None

    def assert_open(self, rect, is_open, width=None):
        if is_open:
            return wait_for(lambda: self.window_under(rect, width), 5, "the drop-down window")
        wait_for(lambda: self.window_under(rect, width) is None, 5, "the drop-down window to close")
        return None

    def screenshot(self, name, default):
        self.screen.screenshot(os.environ.get(name, default))
