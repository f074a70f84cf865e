#!/usr/bin/env python3
"""The translations as a translator leaves them and as the build carries them out:

- the templates are what scripts/update_po.py makes from the tree today (the date aside);
- each domain's LINGUAS lists exactly its .po files, and both domains the same languages;
- every catalog compiles with msgfmt --check and has no untranslated or fuzzy message;
- every translation keeps its text's placeholders (%1 ...) and, where the English has one,
  one keyboard accelerator (&);
- the built desktop entry and AppStream file carry every language.

    catalogs_test.py SOURCE_DIR BUILD_DIR
"""
import gettext
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
BUILD = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else SOURCE / "build"
DOMAINS = ("sonvara", "zuvex")


def languages(domain):
    text = (SOURCE / "po" / domain / "LINGUAS").read_text()
    return [w for line in text.splitlines() if not line.startswith("#") for w in line.split()]


def without_date(text):
    return re.sub(r'^"POT-Creation-Date: .*\\n"\n', "", text, flags=re.M)


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


class Templates(unittest.TestCase):
    def test_the_templates_are_current(self):
        with tempfile.TemporaryDirectory() as scratch:
            subprocess.run([sys.executable, str(SOURCE / "scripts" / "update_po.py"), "--output-dir", scratch],
                           check=True, capture_output=True)
            for domain in DOMAINS:
                with self.subTest(domain=domain):
                    fresh = (pathlib.Path(scratch) / (domain + ".pot")).read_text(encoding="utf-8")
                    kept = (SOURCE / "po" / domain / (domain + ".pot")).read_text(encoding="utf-8")
                    self.assertEqual(without_date(kept), without_date(fresh),
                                     f"po/{domain}/{domain}.pot is stale: run scripts/update_po.py")


class Catalogs(unittest.TestCase):
    def test_linguas_lists_each_catalog_and_both_domains_the_same_languages(self):
        for domain in DOMAINS:
            files = sorted(p.stem for p in (SOURCE / "po" / domain).glob("*.po"))
            self.assertEqual(sorted(languages(domain)), files, f"po/{domain}/LINGUAS and its .po files")
        self.assertEqual(sorted(languages("sonvara")), sorted(languages("zuvex")))
        self.assertTrue(languages("sonvara"), "no language at all")

    def test_every_catalog_compiles_complete_and_keeps_placeholders_and_accelerators(self):
        for domain in DOMAINS:
            template = SOURCE / "po" / domain / (domain + ".pot")
            for language in languages(domain):
                po = SOURCE / "po" / domain / (language + ".po")
                with self.subTest(catalog=f"{domain}/{language}.po"), tempfile.TemporaryDirectory() as scratch:
                    mo = pathlib.Path(scratch) / "catalog.mo"
                    run = subprocess.run(["msgfmt", "--check", "--statistics", "-o", str(mo), str(po)],
                                         capture_output=True, text=True)
                    self.assertEqual(run.returncode, 0, run.stderr)
                    self.assertNotIn("untranslated", run.stderr)
                    self.assertNotIn("fuzzy", run.stderr)
                    # Against the template too: a message the catalog lacks is as untranslated.
                    merged = subprocess.run(["msgmerge", "--no-fuzzy-matching", "-q", "-o", "-", str(po),
                                             str(template)], capture_output=True, text=True, check=True).stdout
                    missing = subprocess.run(["msgattrib", "--untranslated", "--no-obsolete", "-"], input=merged,
                                             capture_output=True, text=True, check=True).stdout
                    self.assertEqual(missing.strip(), "", f"untranslated against the template:\n{missing}")
                    with mo.open("rb") as f:
                        catalog = gettext.GNUTranslations(f)._catalog
                    for key, translation in catalog.items():
                        english = (key[0] if isinstance(key, tuple) else key).split("\x04")[-1]
                        if not english:
                            continue  # the header
                        self.assertEqual(sorted(set(re.findall(r"%\d", english))),
                                         sorted(set(re.findall(r"%\d", translation))),
                                         f"placeholders of {english!r} in {translation!r}")
                        if accelerators(english) == 1:
                            self.assertEqual(accelerators(translation), 1,
                                             f"the accelerator of {english!r} in {translation!r}")


class DesktopFiles(unittest.TestCase):
    def test_the_built_desktop_entry_and_appstream_file_carry_every_language(self):
        folder = BUILD / "resources" / "desktop" / "translated"
        desktop = next(folder.glob("*.desktop")).read_text(encoding="utf-8")
        metainfo = next(folder.glob("*.metainfo.xml")).read_text(encoding="utf-8")
        for language in languages("sonvara"):
            with self.subTest(language=language):
                for key in ("GenericName", "Comment", "Keywords"):
                    self.assertRegex(desktop, rf"(?m)^{key}\[{re.escape(language)}\]=.+")
                self.assertRegex(metainfo, rf'<summary xml:lang="{re.escape(language)}">')
                self.assertRegex(metainfo, rf'<p xml:lang="{re.escape(language)}">')


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
