#!/usr/bin/python3
"""The real program as a screen reader reads it: its windows walked through the at-spi2
accessibility bus with pyatspi, as a screen reader walks them, on a private accessibility
bus and private session and system buses (a logind stand-in), under Xvfb with a
notification area. Prints the trees it reads.

Also the standard controls' gallery (its list box, scroll box and month calendar) and the
flat gallery's combo box with its drop-down window.

Usage: screen_reader_test.py PATH/TO/sonvara PATH/TO/native_gallery PATH/TO/zuvex_gallery [unittest options]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import warnings

import dbusmock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import AccessibilityBus, application, children, find, pump, pyatspi, relations, states, tree, walk  # noqa: E402
from desktop import Logind, Screen, wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv.pop(1))
GALLERY = os.path.abspath(sys.argv.pop(1))
FLAT_GALLERY = os.path.abspath(sys.argv.pop(1))
COMBO_BOX = (110, 390, 145, 17)  # the flat gallery's combo box: left, top, width, height in its client area
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]
TITLE = "Sonvara 1.21"
ABOUT = "About program"
KINDS = ["forces processes to terminate.", "processes running.", "power off the computer.", "reboot the system.",
         "turn off the power."]
MODES = ["Shut down at:", "Shut down after:"]
# Each field, by its name, with the label beside it and its text.
FIELDS = {"Shut down at: hours": ("h.", "7"), "Shut down at: minutes": ("m.", "0"),
          "Shut down after: hours": ("h.", "1"), "Shut down after: minutes": ("m.", "30")}


class Desktop(dbusmock.DBusTestCase):
    """One private desktop for the whole run: the reader joins one accessibility bus only."""


def setUpModule():
    global SCREEN, BUS
    Desktop.start_system_bus()
    Desktop.start_session_bus()  # private: the programs' session bus is never the desktop's
    SCREEN = Screen(tray=True)
    BUS = AccessibilityBus(os.environ["DBUS_SESSION_BUS_ADDRESS"])


def tearDownModule():
    BUS.close()
    SCREEN.close()
    Desktop.tearDownClass()


class ReaderCase(unittest.TestCase):
    """The reader's helpers."""

    def start(self, argv, env, screen=None):
        display = (screen or SCREEN).name
        process = subprocess.Popen(argv, env=BUS.env(dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", **env)),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def end():
            if process.poll() is None:
                process.kill()
                process.wait(5)
        self.addCleanup(end)
        return process

    def window(self, role, name):
        """The window once it shows its contents (a window is published before them)."""
        return wait_for(lambda: next((w for w in children(self.app)
                                      if w.getRoleName() == role and w.name == name and children(w)), None),
                        10, f"the {role} {name!r}")

    def print_tree(self, node, heading):
        print(f"\n{heading}\n" + "\n".join(tree(node)), flush=True)


class ScreenReaderTest(ReaderCase):

    def setUp(self):
        self.screen = SCREEN
        runtime = tempfile.mkdtemp(prefix="runtime-")
        self.addCleanup(shutil.rmtree, runtime, ignore_errors=True)
        os.chmod(runtime, 0o700)
        self.logind = Logind()
        self.addCleanup(self.logind.stop)
        self.addCleanup(lambda: wait_for(lambda: self.screen.window_named(TITLE) is None, 5, "the windows to go"))
        self.screen.xdotool("mousemove", 0, 599)
        self.events = []
        self.listening = []
        self.addCleanup(self.stop_listening)
        self.process = self.start([PROGRAM], {"XDG_RUNTIME_DIR": runtime})
        window = wait_for(lambda: self.screen.window_named(TITLE), 15, "the main window")
        wait_for(lambda: self.screen.has_focus(window), 10, "the main window to take the keyboard")
        # The icon comes after the window's first frame: a count of windows taken before it is
        # in the notification area would count it.
        wait_for(lambda: self.screen.holds_icon_of("sonvara"), 10, "the tray icon")
        self.app = application(self.process.pid)

    def stop_listening(self):
        for kind in self.listening:
            pyatspi().Registry.deregisterEventListener(self.record, kind)

    def record(self, event):
        try:
            source = (event.source.name, event.source.getRoleName())
        except Exception:  # the program has ended since it sent the event
            source = (None, None)
        self.events.append((event.type, *source, event.detail1, event.any_data))

    def listen(self, *kinds):
        for kind in kinds:
            pyatspi().Registry.registerEventListener(self.record, kind)
            self.listening.append(kind)
        # The registry tells the programs what readers listen for; a program sends no other.
        plain = lambda kind: kind.lower().replace(":", "").replace("-", "")  # "Object:StateChanged:Checked"
        wait_for(lambda: {plain(k) for k in kinds} <= {plain(r) for r in BUS.registered_events()}, 10,
                 "the registry to know what the reader listens for")
        pump()

    def wait_event(self, match, what, timeout=10):
        def seen():
            pump()
            return [e for e in self.events if match(e)]
        return wait_for(seen, timeout, what)

    def test_the_main_window_reads_as_groups_of_radio_buttons_named_fields_and_a_progress_bar(self):
        frame = self.window("frame", TITLE)
        self.print_tree(frame, "The main window:")
        objects = list(walk(frame))
        self.assertNotIn("check box", [o.getRoleName() for o in objects])
        # Two named groups of radio buttons, each button inside its group, one checked in each.
        for title, items, checked in (("Shut down:", KINDS, "turn off the power."), ("Event on:", MODES, "Shut down at:")):
            group = find(frame, "grouping", title) or find(frame, "panel", title)
            self.assertIsNotNone(group, f"the group {title!r}")
            buttons = [b for b in walk(group) if b.getRoleName() == "radio button"]
            self.assertEqual([b.name for b in buttons], items)
            self.assertEqual([b.name for b in buttons if "checked" in states(b)], [checked])
            labels = dict(relations(group)).get("labelled-by")
            self.assertEqual(labels, [title], f"{title!r} labels its group")
        # The four fields, each named for what it holds and labelled by the letter beside it.
        fields = {o.name: o for o in objects if o.getRoleName() == "text"}
        self.assertEqual(sorted(fields), sorted(FIELDS))
        for name, (unit, text) in FIELDS.items():
            field = fields[name]
            self.assertIn("editable", states(field))
            self.assertEqual(field.queryText().getText(0, -1), text)
            self.assertEqual(dict(relations(field)).get("labelled-by"), [unit], name)
        label = find(frame, "label", "h.")
        self.assertIn(dict(relations(label)).get("label-for"), (["Shut down at: hours"], ["Shut down after: hours"]))
        # The gauge: a progress bar named by its title, at 0 of 100 per cent, not editable.
        gauge = find(frame, "progress bar")
        self.assertEqual(gauge.name, "Process:")
        value = gauge.queryValue()
        self.assertEqual((value.currentValue, value.minimumValue, value.maximumValue), (0, 0, 100))
        self.assertNotIn("editable", states(gauge))
        self.assertEqual(dict(relations(gauge)).get("labelled-by"), ["Process:"])
        self.assertIsNotNone(find(frame, "push button", "Start"))
        self.assertIsNotNone(find(frame, "push button", "Reset"))

    def test_checking_a_mode_starting_and_counting_reach_the_reader_as_events(self):
        frame = self.window("frame", TITLE)
        self.listen("object:state-changed:checked", "object:property-change:accessible-name",
                    "object:property-change:accessible-value")
        # A click on "Shut down after:" as a user makes it.
        after = find(frame, "radio button", "Shut down after:")
        x, y, w, h = after.queryComponent().getExtents(pyatspi().DESKTOP_COORDS)
        self.screen.click(x + 6, y + h // 2)
        self.wait_event(lambda e: e[0] == "object:state-changed:checked" and e[1] == "Shut down after:" and e[3] == 1,
                        "\"Shut down after:\" checked")
        self.wait_event(lambda e: e[0] == "object:state-changed:checked" and e[1] == "Shut down at:" and e[3] == 0,
                        "\"Shut down at:\" unchecked")
        # A countdown of 1.8 s: Start becomes Pause, and the gauge's value climbs to the end.
        fields = {o.name: o for o in walk(frame) if o.getRoleName() == "text"}
        fields["Shut down after: hours"].queryEditableText().setTextContents("0")
        fields["Shut down after: minutes"].queryEditableText().setTextContents("0.03")
        start = find(frame, "push button", "Start")
        start.queryAction().doAction(0)
        self.wait_event(lambda e: e[0] == "object:property-change:accessible-name" and e[1] == "Pause"
                        and e[2] == "push button", "Start to read Pause")
        values = self.wait_event(lambda e: e[0] == "object:property-change:accessible-value"
                                 and e[2] == "progress bar", "the gauge's value", timeout=15)
        self.assertEqual(self.process.wait(20), 0)
        self.assertEqual(self.logind.calls(), [("PowerOff", [True])])
        self.assertTrue(values)

    def test_the_about_box_is_a_dialog_with_links_named_as_they_read_and_the_developers_as_author(self):
        before = len(self.screen.windows())
        self.screen.xdotool("key", "shift+F10")
        wait_for(lambda: len(self.screen.windows()) > before, 5, "the menu")
        self.screen.xdotool("key", "Down", "Return")
        dialog = self.window("dialog", ABOUT)
        self.print_tree(dialog, "The about box:")
        self.assertIn("modal", states(dialog))
        links = [o.name for o in walk(dialog) if o.getRoleName() == "link"]
        self.assertEqual(len(links), 3)
        self.assertIn("https://www.example.org/ /files/sonvara121.zip", links)
        for name in links:
            self.assertNotIn("  ", name)
            self.assertEqual(name, name.strip())
        texts = [o.name for o in walk(dialog)]
        self.assertIn("The developers of Sonvara", texts)
        self.assertFalse([t for t in texts if "placeholder" in t.lower()])
        ok = find(dialog, "push button", "Ok")
        self.assertIsNotNone(ok)
        ok.queryAction().doAction(0)
        wait_for(lambda: self.screen.window_named(ABOUT) is None, 5, "the about box to close")


class GalleryReaderTest(ReaderCase):
    """The standard controls' gallery: lists, a scroll box and a calendar as a reader sees them."""

    def setUp(self):
        self.app = application(self.start([GALLERY], {}).pid)

    def test_a_list_is_a_list_of_its_rows_a_calendar_a_table_of_days_and_a_scroll_box_shows_its_bar(self):
        frame = self.window("frame", "Standard controls")
        days = find(frame, "list", None)
        rows = [(r.getRoleName(), r.name, "selected" in states(r)) for r in children(days)]
        self.assertEqual(rows[:3], [("list item", "Monday", False), ("list item", "Tuesday", False),
                                    ("list item", "Wednesday", True)])
        self.assertEqual(len(rows), 8)
        calendar = find(frame, "table")
        self.assertEqual(calendar.name, "March 2024")
        cells = children(calendar)
        self.assertEqual(len(cells), 42)
        self.assertEqual([c.name for c in cells if "selected" in states(c)], ["1 March 2024"])
        bar = find(frame, "scroll bar")
        self.assertIsNotNone(bar, "the scroll box's bar")
        self.assertEqual(bar.name, "Vertical")
        self.assertEqual(bar.queryValue().currentValue, 0)
        box = bar.parent
        self.assertEqual(box.getRoleName(), "panel")
        inner = find(box, "list")
        self.assertEqual(children(inner)[0].name, "A list in a scroll box")


class DropDownReaderTest(ReaderCase):
    """The flat combo box's drop-down window, on a screen of its own with a window manager:
    the list only stays open in a window that the manager has activated."""

    def setUp(self):
        self.screen = Screen(tray=False, window_manager=True, size="1024x768")
        self.addCleanup(self.screen.close)
        self.app = application(self.start([FLAT_GALLERY], {}, self.screen).pid)

    def test_the_open_list_is_a_window_without_a_title_holding_a_list_of_the_months(self):
        frame = self.window("frame", "Zuvex controls")
        # The reader may see the window before the window manager has framed and named it.
        window = wait_for(lambda: self.screen.window_named("Zuvex controls"), 15, "the gallery's window")
        wait_for(lambda: self.active() == window.id, 5, "the gallery to be active")
        x, y, _, _ = children(frame)[0].queryComponent().getExtents(pyatspi().DESKTOP_COORDS)  # its client area
        left, top, width, height = COMBO_BOX
        self.screen.click(x + left + width - 5, y + top + height // 2)
        popup = wait_for(lambda: next((w for w in children(self.app) if find(w, "list")), None), 10,
                         "the drop-down window")
        self.print_tree(popup, "The combo box's drop-down window:")
        self.assertEqual(popup.getRoleName(), "frame")  # Qt's window: it has no pop-up role
        self.assertEqual(popup.name, "")
        months = find(popup, "list")
        self.assertEqual([c.name for c in children(months)], MONTHS)

    def active(self):
        window = self.screen.x.screen().root.get_full_property(self.screen.x.intern_atom("_NET_ACTIVE_WINDOW"), 0)
        return window.value[0] if window else None


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    unittest.main(verbosity=2)
