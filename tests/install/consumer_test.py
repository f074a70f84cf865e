#!/usr/bin/python3
"""The libraries as a developer gets them: `cmake --install` of the development files puts
every header of the platform and the controls under include/zuvex, and the example
consumer in examples/consumer configures against that prefix alone with
find_package(Zuvex), builds, and reads its window from its form file. Against a sanitized
build the test's environment carries the sanitizer flags in CXXFLAGS and LDFLAGS.

Usage: consumer_test.py SOURCE_DIR BUILD_DIR GENERATOR [COMPILER_LAUNCHER] [unittest options]
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(sys.argv.pop(1))
BUILD = os.path.abspath(sys.argv.pop(1))
GENERATOR = sys.argv.pop(1)
LAUNCHER = sys.argv.pop(1) if len(sys.argv) > 1 and not sys.argv[1].startswith("-") else ""


def run(*command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    assert result.returncode == 0, f"{' '.join(command)}\n{result.stdout}\n{result.stderr}"
    return result.stdout


class ConsumerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="consumer-")
        cls.prefix = os.path.join(cls.work, "prefix")
        run("cmake", "--install", BUILD, "--component", "development", "--prefix", cls.prefix)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_every_library_header_is_installed(self):
        in_tree = {os.path.relpath(h, SOURCE)
                   for folder in ("platform", "controls")
                   for h in glob.glob(os.path.join(SOURCE, folder, "**", "*.h"), recursive=True)}
        include = os.path.join(self.prefix, "include", "zuvex")
        installed = {os.path.relpath(h, include) for h in glob.glob(os.path.join(include, "**", "*.h"), recursive=True)}
        self.assertEqual(sorted(in_tree - installed), [], "headers not installed")
        self.assertEqual(sorted(installed - in_tree), [], "headers installed that the tree does not have")

    def test_consumer_builds_against_the_installed_package_and_loads_its_form(self):
        build = os.path.join(self.work, "greeter")
        configure = ["cmake", "-S", os.path.join(SOURCE, "examples", "consumer"), "-B", build, "-G", GENERATOR,
                     f"-DCMAKE_PREFIX_PATH={self.prefix}", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"]
        if LAUNCHER:
            configure.append(f"-DCMAKE_CXX_COMPILER_LAUNCHER={LAUNCHER}")
        run(*configure)
        run("cmake", "--build", build)
        if "-fsanitize=address" in os.environ.get("LDFLAGS", ""):
            # Against sanitized libraries the program is sanitized too (CMake took the flags).
            self.assertIn("libasan", run("ldd", os.path.join(build, "greeter")))
        output = run(os.path.join(build, "greeter"), "--check",
                     env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=60)
        self.assertEqual(output.splitlines(), [
            "NameLabel: TLabel",
            "NameEdit: TZuvexFlatEdit",
            "Greeting: TZuvexLabel",
            "CloseButton: TZuvexFlatButton",
            "Mood: TZuvexFlatComboForm",
            "ComboForm: TComboForm",
            "NameEdit.Text = reader",
            "Greeting.Caption = Hello, reader!",
            "Mood button picture = 5 x 3",
        ])

    def test_unknown_component_is_reported_missing(self):
        project = os.path.join(self.work, "asks-too-much")
        os.makedirs(project)
        with open(os.path.join(project, "CMakeLists.txt"), "w") as f:
            f.write("cmake_minimum_required(VERSION 3.25)\nproject(AsksTooMuch LANGUAGES CXX)\n"
                    "find_package(Zuvex REQUIRED COMPONENTS Flat NoSuchFamily)\n")
        result = subprocess.run(["cmake", "-S", project, "-B", os.path.join(project, "build"),
                                 f"-DCMAKE_PREFIX_PATH={self.prefix}"], capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("NoSuchFamily", result.stderr)


if __name__ == "__main__":
    unittest.main()
