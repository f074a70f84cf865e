#!/usr/bin/python3
"""The private desktop itself: it finds a display no other server holds, runs a window
manager when asked, and leaves no process behind, nor does a run of the program's tests.

Usage: harness_test.py PATH/TO/sonvara [unittest options]
"""
import os
import socket
import subprocess
import sys
import unittest
import uuid
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import ProgramErrors, Screen  # noqa: E402

PROGRAM = os.path.abspath(sys.argv.pop(1))
HERE = os.path.dirname(os.path.abspath(__file__))


def processes_carrying(marker):
    """Live processes whose environment holds the marker (what a run started, however
    far down, and did not stop)."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if marker.encode() not in f.read():
                    continue
            with open(f"/proc/{pid}/stat") as f:
                if f.read().rsplit(")", 1)[1].split()[0] == "Z":
                    continue  # ended; only waiting to be reaped by init
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                found.append((int(pid), f.read().replace(b"\0", b" ").decode(errors="replace").strip()))
        except OSError:
            continue
    return found


def hold_free_displays(first, count):
    """Listens on the abstract X sockets of the first COUNT displays from FIRST that have
    neither a lock file nor a listener, as a server we cannot see would."""
    held = []
    n = first
    while len(held) < count:
        if not os.path.exists(f"/tmp/.X{n}-lock"):
            s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                s.bind(f"\0/tmp/.X11-unix/X{n}")
                s.listen(1)
                held.append((n, s))
            except OSError:
                s.close()
        n += 1
    return held


class HarnessTest(unittest.TestCase):
    def test_a_run_of_the_program_tests_leaves_no_process_behind(self):
        marker = f"SONVARA_HARNESS_RUN={uuid.uuid4().hex}"
        key, value = marker.split("=")
        run = subprocess.run([sys.executable, os.path.join(HERE, "program_test.py"), PROGRAM,
                              "ProgramTest.test_the_close_box_ends_the_program_at_once"],
                             env=dict(os.environ, **{key: value}), capture_output=True, text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stderr)
        left = processes_carrying(marker)
        for pid, _ in left:  # ours to end, so the next run starts clean
            os.kill(pid, 9)
        self.assertEqual(left, [])

    def test_the_display_is_one_no_other_server_holds_even_unseen(self):
        # A server in another container or chroot shows no lock file here, only its socket
        # in the shared abstract namespace. Hold such sockets, briefly and few (the machine
        # is shared), for the lowest free displays and for the range guessing harnesses use.
        held = dict(hold_free_displays(0, 3) + hold_free_displays(140, 3))
        try:
            screen = Screen(tray=False)
            try:
                self.assertNotIn(int(screen.name[1:]), held)
                self.assertEqual(screen.x.screen().width_in_pixels, 800)
            finally:
                screen.close()
        finally:
            for s in held.values():
                s.close()

    def test_the_window_manager_and_tray_run_when_asked_and_close_stops_them(self):
        screen = Screen(tray=True, window_manager=True)
        try:
            started = screen.processes()
            self.assertEqual(len(started), 3)
            self.assertTrue(screen.window_manager_running())
            self.assertTrue(all(p.poll() is None for p in started))
        finally:
            screen.close()
        self.assertTrue(all(p.poll() is not None for p in started))
        self.assertEqual(screen.processes(), [])

    def test_a_sanitizer_report_on_a_programs_standard_error_fails_its_test(self):
        class Case(unittest.TestCase):
            said = ""

            def test_program(self):
                errors = ProgramErrors(self)
                subprocess.run(["sh", "-c", f"echo '{self.said}' >&2"], stderr=errors.file, check=True)

        for said, fails in (("Qt: a warning", False), ("x.cpp:3:5: runtime error: signed integer overflow", True),
                            ("==1==ERROR: AddressSanitizer: heap-use-after-free", True)):
            with self.subTest(said=said):
                Case.said = said
                result = unittest.TestResult()
                Case("test_program").run(result)
                self.assertEqual(bool(result.failures), fails, result.failures)


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    unittest.main(verbosity=2)
