#!/usr/bin/python3
"""The Debian packages as `cpack -G DEB` makes them. The program's: its control data names
the libraries the program needs and the Wayland platform plugin, its files are the
program's install tree under /usr and nothing else, the packaged program finds every
library it links, and apt resolves the package's dependencies on this system. The install
is simulated (apt-get -s): a real one would change the machine the tests run on. The
developers': the archives, headers and CMake package, needing Qt's development files.

Usage: debian_package_test.py BUILD_DIR [unittest options]
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD = os.path.abspath(sys.argv.pop(1))
EXPECTED_FILES = [
    "./usr/bin/sonvara",
    "./usr/share/applications/org.example.Sonvara.desktop",
    "./usr/share/metainfo/org.example.Sonvara.metainfo.xml",
    "./usr/share/man/man1/sonvara.1.gz",
    "./usr/share/bash-completion/completions/sonvara",
    "./usr/share/dbus-1/interfaces/org.example.Sonvara.Timer.xml",
    "./usr/share/icons/hicolor/scalable/apps/org.example.Sonvara.svg",
] + [f"./usr/share/icons/hicolor/{n}x{n}/apps/org.example.Sonvara.png" for n in (16, 24, 32, 48, 64, 128, 256)]
# The catalogs of the program and of its controls, in each language of po/.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po", "sonvara", "LINGUAS")) as f:
    LANGUAGES = [w for line in f if not line.startswith("#") for w in line.split()]
EXPECTED_FILES += [f"./usr/share/locale/{language}/LC_MESSAGES/{domain}.mo"
                   for language in LANGUAGES for domain in ("sonvara", "zuvex")]


def run(*command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, check=True, **kwargs).stdout


class DebianPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp(prefix="package-")
        run("cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", cls.out)
        packages = glob.glob(os.path.join(cls.out, "sonvara_*.deb"))
        assert len(packages) == 1, packages
        cls.deb = packages[0]
        cls.control = {}
        for line in run("dpkg-deb", "--field", cls.deb).splitlines():
            if line and not line[0].isspace():
                key, _, value = line.partition(": ")
                cls.control[key] = value
        cls.files = [line.split()[-1] for line in run("dpkg-deb", "--contents", cls.deb).splitlines()]
        print(f"\n{os.path.basename(cls.deb)}: {os.path.getsize(cls.deb)} bytes, "
              f"Installed-Size {cls.control['Installed-Size']} KiB\nDepends: {cls.control['Depends']}",
              file=sys.stderr)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out, ignore_errors=True)

    def test_control_data_names_the_package_and_its_run_time_dependencies(self):
        self.assertEqual(self.control["Package"], "sonvara")
        self.assertEqual(self.control["Version"], "1.21")
        self.assertEqual(self.control["Architecture"], run("dpkg", "--print-architecture").strip())
        depends = {d.split()[0] for d in self.control["Depends"].split(", ")}
        for needed in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6dbus6",
                       "qt6-wayland"):
            with self.subTest(dependency=needed):
                self.assertIn(needed, depends)
        self.assertIn("xdg-utils", self.control.get("Recommends", ""))
        self.assertRegex(self.control["Maintainer"], r"^The developers of Sonvara <\S+@\S+>$")

    def test_files_are_the_program_and_its_desktop_files_under_usr(self):
        installed = sorted(f for f in self.files if not f.endswith("/"))
        self.assertEqual(installed, sorted(EXPECTED_FILES))

    def test_packaged_program_finds_every_library(self):
        root = os.path.join(self.out, "extracted")
        run("dpkg-deb", "--extract", self.deb, root)
        libraries = run("ldd", os.path.join(root, "usr/bin/sonvara"))
        self.assertNotIn("not found", libraries)
        self.assertIn("libQt6Widgets.so.6", libraries)

    def test_development_package_holds_the_libraries_headers_and_cmake_package(self):
        packages = glob.glob(os.path.join(self.out, "libzuvex-dev_*.deb"))
        self.assertEqual(len(packages), 1, packages)
        depends = run("dpkg-deb", "--field", packages[0], "Depends")
        self.assertIn("qt6-base-dev", depends)
        files = run("dpkg-deb", "--contents", packages[0])
        for needed in ("/usr/lib/libzuvex-core.a", "/usr/lib/cmake/Zuvex/ZuvexConfig.cmake",
                       "/usr/include/zuvex/controls/flat/ZuvexFlatButton.h"):
            with self.subTest(file=needed):
                self.assertIn(f".{needed}\n", files)
        self.assertNotIn("/usr/bin/", files)

    def test_apt_resolves_the_package_dependencies(self):
        # Debug::NoLocking: a simulation changes nothing, so it need not wait for another apt.
        result = subprocess.run(["apt-get", "install", "--simulate", "-o", "Debug::NoLocking=1", self.deb],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertRegex(result.stdout, r"(?m)^Inst sonvara ")


if __name__ == "__main__":
    unittest.main()
