#!/usr/bin/python3
"""The real program in each language of po/sonvara/LINGUAS, started as a user of that
language starts it (LANGUAGE=<lang>, under Xvfb with a notification area), read as a screen
reader reads it through a private accessibility bus: the main window's groups, radio
buttons, fields, gauge and buttons, and the about box, are named as the built catalogs say;
`--help` speaks the language too. Without LANGUAGE the program is English.

With SONVARA_SCREENSHOTS=DIR, it saves the main window, its menu and the about box of each
language there (<lang>-main.png, <lang>-menu.png, <lang>-about.png).

Usage: language_test.py PATH/TO/sonvara [unittest options]
"""
import gettext
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import dbusmock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import AccessibilityBus, application, children, find, walk  # noqa: E402
from desktop import Logind, Screen, stop, wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv.pop(1))
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Where the program finds its catalogs: beside its folder, as installed.
LOCALES = os.path.join(os.path.dirname(PROGRAM), os.pardir, "share", "locale")
FORM = "TSonvaraMainForm."
KINDS = ["forces processes to terminate.", "processes running.", "power off the computer.", "reboot the system.",
         "turn off the power."]
MODES = ["Shut down at:", "Shut down after:"]
FIELDS = {"Edit1": "Shut down at: hours", "Edit2": "Shut down at: minutes", "Edit3": "Shut down after: hours",
          "Edit4": "Shut down after: minutes"}


def languages():
    with open(os.path.join(SOURCE, "po", "sonvara", "LINGUAS")) as f:
        return [w for line in f if not line.startswith("#") for w in line.split()]


def catalog(language):
    """The program's texts as the built catalog of the language gives them (English without one)."""
    if not language:
        return gettext.NullTranslations()
    return gettext.translation("sonvara", LOCALES, languages=[language])


def readable(caption):
    """A caption as it is read: its accelerator's ampersand left out."""
    return caption.replace("&&", "\0").replace("&", "").replace("\0", "&")


class Desktop(dbusmock.DBusTestCase):
    """One private desktop for the whole run: the reader joins one accessibility bus only."""


def setUpModule():
    global SCREEN, BUS
    Desktop.start_system_bus()
    Desktop.start_session_bus()
    SCREEN = Screen(tray=True)
    BUS = AccessibilityBus(os.environ["DBUS_SESSION_BUS_ADDRESS"])


def tearDownModule():
    BUS.close()
    SCREEN.close()
    Desktop.tearDownClass()


class LanguageTest(unittest.TestCase):

    def setUp(self):
        # One logind for all the languages a test walks through: its bus name is taken once.
        logind = Logind()
        self.addCleanup(logind.stop)

    def start(self, language):
        runtime = tempfile.mkdtemp(prefix="runtime-")
        self.addCleanup(shutil.rmtree, runtime, ignore_errors=True)
        os.chmod(runtime, 0o700)
        env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
        # A locale that is not "C" (which would make gettext pass LANGUAGE over) and is always there.
        env.update(DISPLAY=SCREEN.name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
        if language:
            env["LANGUAGE"] = language
        process = subprocess.Popen([PROGRAM], env=BUS.env(env), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(stop, process)
        return process

    def read_main_window(self, language):
        texts = catalog(language)
        t = texts.pgettext
        process = self.start(language)
        title = t(FORM + "Caption", "Sonvara 1.21")
        wait_for(lambda: SCREEN.window_named(title), 15, f"the main window in {language or 'English'}")
        app = application(process.pid)
        frame = wait_for(lambda: next((w for w in children(app) if w.getRoleName() == "frame" and children(w)), None),
                         10, "the frame's contents")
        names = {(o.getRoleName(), o.name) for o in walk(frame)}
        expected = [("radio button", t(FORM + "RadioGroup1.Items.Strings", k)) for k in KINDS]
        expected += [("radio button", t(FORM + "RadioGroup2.Items.Strings", m)) for m in MODES]
        expected += [("text", t(FORM + name + ".AccessibleName", english)) for name, english in FIELDS.items()]
        expected += [("progress bar", t(FORM + "StaticText7.Caption", "Process:")),
                     ("push button", readable(t(FORM + "OkBtn.Caption", "&Start"))),
                     ("push button", readable(t(FORM + "BitBtn2.Caption", "&Reset")))]
        for title_of_group in ("StaticText5", "StaticText6"):
            english = {"StaticText5": "Event on:", "StaticText6": "Shut down:"}[title_of_group]
            wanted = t(FORM + title_of_group + ".Caption", english)
            self.assertTrue(any(n == wanted for _, n in names), f"the group {wanted!r} in {language}")
        for role, name in expected:
            self.assertIn((role, name), names, f"{language or 'English'}: the {role} {name!r}")
        return process, texts

    def open_about_box(self, language, texts):
        before = len(SCREEN.windows())
        SCREEN.xdotool("key", "shift+F10")
        wait_for(lambda: len(SCREEN.windows()) > before, 5, "the menu")
        self.shoot(language, "menu")
        SCREEN.xdotool("key", "Down", "Return")
        title = texts.pgettext("TAboutForm.Caption", "About program")
        return wait_for(lambda: SCREEN.window_named(title), 10, f"the about box {title!r}")

    def shoot(self, language, what):
        folder = os.environ.get("SONVARA_SCREENSHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            SCREEN.screenshot(os.path.join(folder, f"{language or 'en'}-{what}.png"))

    def test_each_language_names_the_main_window_and_the_about_box_in_it(self):
        self.assertTrue(languages(), "po/sonvara/LINGUAS lists no language")
        for language in languages():
            with self.subTest(language=language):
                process, texts = self.read_main_window(language)
                # Not the English: the catalog was read.
                self.assertNotEqual(texts.pgettext(FORM + "StaticText6.Caption", "Shut down:"), "Shut down:")
                self.shoot(language, "main")
                self.open_about_box(language, texts)
                app = application(process.pid)
                dialog = wait_for(lambda: next((w for w in children(app) if w.getRoleName() == "dialog"
                                                and children(w)), None), 10, "the about box's contents")
                labels = {o.name for o in walk(dialog) if o.getRoleName() == "label"}
                for name, text in (("Label4", "Freeware!"), ("Label5", "Thank you for using Sonvara."),
                                   ("Label10", "Your comments and offers:")):
                    self.assertIn(texts.pgettext(f"TAboutForm.{name}.Caption", text), labels, language)
                self.assertIsNotNone(find(dialog, "push button", readable(texts.pgettext("TAboutForm.OkBtn.Caption",
                                                                                      "&Ok"))))
                self.shoot(language, "about")
                stop(process)
                wait_for(lambda: SCREEN.window_named(texts.pgettext(FORM + "Caption", "Sonvara 1.21")) is None, 10,
                         "the windows to go")

    def test_without_language_the_program_is_english(self):
        self.read_main_window("")

    def test_the_help_speaks_each_language(self):
        for language in languages():
            with self.subTest(language=language):
                env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANG")}
                env.update(LANGUAGE=language, LANG="C.UTF-8", QT_QPA_PLATFORM="offscreen")
                out = subprocess.run([PROGRAM, "--help"], env=env, capture_output=True, text=True, timeout=30).stdout
                self.assertIn(catalog(language).gettext("Pause the countdown."), out)
                self.assertNotIn("Pause the countdown.", out)


if __name__ == "__main__":
    unittest.main()
