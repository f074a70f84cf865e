"""The flat gallery's drop-down edit under Xvfb with a window manager, driven with xdotool:
the button opens a framed window one pixel under the control, the button closes it again,
a click elsewhere closes it, the next click opens it, and a row picked from it lands in
the edit."""
import os
import subprocess
import sys
import tempfile
import time
import unittest

from desktop import Screen, wait_for

GALLERY = sys.argv.pop(1) if len(sys.argv) > 1 else "zuvex_gallery"
DROP_EDIT = (110, 296, 145, 17)  # left, top, width, height in the gallery's client area


class DropDownEdit(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.screen = Screen(tray=False, window_manager=True)

    @classmethod
    def tearDownClass(cls):
        cls.screen.close()

    def setUp(self):
        self.log = tempfile.NamedTemporaryFile(prefix="gallery-", suffix=".log", delete=False)
        env = dict(os.environ, DISPLAY=self.screen.name, QT_QPA_PLATFORM="xcb")
        self.gallery = subprocess.Popen([GALLERY], env=env, stdout=subprocess.DEVNULL, stderr=self.log)
        self.window = wait_for(lambda: self.search("Zuvex controls"), 15, "the gallery window")
        self.ox, self.oy = self.absolute(self.window)
        self.seen = 0

    def tearDown(self):
        self.gallery.terminate()
        self.gallery.wait(5)
        self.log.close()
        os.unlink(self.log.name)

    def x(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=dict(os.environ, DISPLAY=self.screen.name),
                              capture_output=True, text=True).stdout

    def search(self, name):
        ids = self.x("search", "--onlyvisible", "--name", name).split()
        return ids[0] if ids else None

    def absolute(self, window):
        info = subprocess.run(["xwininfo", "-id", window], env=dict(os.environ, DISPLAY=self.screen.name),
                              capture_output=True, text=True).stdout
        value = lambda key: int(next(l for l in info.splitlines() if key in l).split(":")[1])
        return value("Absolute upper-left X"), value("Absolute upper-left Y")

    def click(self, x, y):
        self.x("mousemove", self.ox + x, self.oy + y, "click", 1)

    def click_button(self):
        left, top, width, height = DROP_EDIT
        self.click(left + width - 5, top + height // 2)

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

    def drop_down_window(self):
        """The mapped top-level window whose frame lies one pixel under the edit, if any."""
        left, top, width, height = DROP_EDIT
        want = (self.ox + left, self.oy + top + height + 1, width + 2)
        root = self.screen.x.screen().root
        for w in root.query_tree().children:
            try:
                if w.get_attributes().map_state != 2:
                    continue
                g = w.get_geometry()
                t = w.translate_coords(root, 0, 0)
                if (-t.x, -t.y, g.width) == want:
                    return w
            except Exception:
                continue
        return None

    def assert_open(self, is_open):
        if is_open:
            wait_for(self.drop_down_window, 5, "the drop-down window")
        else:
            wait_for(lambda: self.drop_down_window() is None, 5, "the drop-down window to close")

    def test_the_button_opens_and_closes_and_a_click_elsewhere_closes(self):
        self.click_button()
        self.wait_events(["edit click", "edit dropdown"])
        self.assert_open(True)
        self.screen.screenshot(os.environ.get("DROPDOWN_SHOT", "/tmp/dropdown-open.png"))

        self.click_button()
        self.wait_events(["edit up", "edit click", "edit up"])
        self.assert_open(False)

        self.click_button()
        self.wait_events(["edit click", "edit dropdown"])
        self.assert_open(True)
        self.click(600, 308)  # the gallery's empty area
        self.wait_events(["edit up"])
        self.assert_open(False)

        self.click_button()  # the mouse came back onto the control: one click opens
        self.wait_events(["edit click", "edit dropdown"])
        self.assert_open(True)

    def test_a_row_picked_from_the_list_lands_in_the_edit(self):
        self.click_button()
        self.wait_events(["edit click", "edit dropdown"])
        self.assert_open(True)
        left, top, width, height = DROP_EDIT
        self.click(left + 20, top + height + 2 + 13 + 6)  # the second row
        self.wait_events(["picked Tuesday", "edit up"])
        self.assert_open(False)


if __name__ == "__main__":
    unittest.main()
