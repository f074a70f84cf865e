#!/usr/bin/env python3
"""Regenerates the translation templates from the code, the form files, the desktop entry and
the AppStream file: po/sonvara/sonvara.pot (the program) and po/zuvex/zuvex.pot (the
platform and the flat controls). A template whose messages did not change is left as it is.

    python3 scripts/update_po.py                 # into po/
    python3 scripts/update_po.py --output-dir D  # D/sonvara.pot and D/zuvex.pot

Texts in code are marked by the domains' wrappers (app/ProgramText.h,
platform/core/rtl/Translation.h). Texts in form files are taken by the rule the form reader
translates by (platform/core/classes/FormTranslation.h): captions, hints, texts, accessible
names and the strings of item lists that hold a letter and are not their component's name,
in the context "<form class>.<component>.<property path>" (a letter: ASCII, or any character
beyond). Locations name the file only, so
that moving code does not make the template stale.
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
METAINFO_ITS = "/usr/share/gettext/its/metainfo.its"

DOMAINS = {
    "sonvara": {
        "code": ["app"],
        "keywords": ["Tr", "QTr", "TrC:1c,2", "TrN:1,2", "TrNoop", "TrCNoop:1c,2"],
        "forms": ["resources"],
        "desktop": ["resources/desktop/sonvara.desktop.in"],
        "metainfo": ["resources/desktop/sonvara.metainfo.xml.in"],
    },
    "zuvex": {
        "code": ["platform", "controls"],
        "keywords": ["ControlsText", "ControlsTextInContext:1c,2"],
        "forms": [],
        "desktop": [],
        "metainfo": [],
    },
}

TEXT_PROPERTIES = {"Caption", "Hint", "Text", "AccessibleName", "AccessibleDescription", "Strings"}


def project_version():
    text = (ROOT / "CMakeLists.txt").read_text()
    match = re.search(r"project\(\s*\w+[^)]*VERSION\s+([0-9.]+)", text)
    return match.group(1) if match else "0"


def read_form_string(text, pos):
    """A form-file string from pos: quoted parts ('It''s'), character codes (#13) and '+'
    joins across lines. Returns the string and the position after it."""
    out = []
    while True:
        while pos < len(text) and text[pos] in " \t":
            pos += 1
        if pos < len(text) and text[pos] == "'":
            pos += 1
            while True:
                end = text.index("'", pos)
                out.append(text[pos:end])
                pos = end + 1
                if pos < len(text) and text[pos] == "'":
                    out.append("'")
                    pos += 1
                else:
                    break
        elif pos < len(text) and text[pos] == "#":
            match = re.match(r"#(\$[0-9A-Fa-f]+|\d+)", text[pos:])
            code = match.group(1)
            out.append(chr(int(code[1:], 16) if code.startswith("$") else int(code)))
            pos += len(match.group(0))
        else:
            break
        rest = re.match(r"[ \t]*\+[ \t]*\r?\n", text[pos:])
        if rest:
            pos += len(rest.group(0))
    return "".join(out), pos


def form_messages(path):
    """(context, text, note) of every translatable text of a form file, in file order; the
    note is a "// TRANSLATORS:" comment right above the property."""
    text = path.read_text(encoding="utf-8")
    messages = []
    stack = []  # (name, class) from the outer object in
    note = []
    pos = 0
    while pos < len(text):
        line_end = text.find("\n", pos)
        line_end = len(text) if line_end < 0 else line_end
        line = text[pos:line_end].strip()
        obj = re.match(r"(object|inherited|inline)\s+(\w+)\s*:\s*(\w+)", line)
        prop = re.match(r"([\w.]+)\s*=\s*", line)
        if line.startswith("//"):
            comment = line[2:].strip()
            if comment.startswith("TRANSLATORS:") or (note and comment):
                note.append(comment)
            pos = line_end + 1
            continue
        if obj:
            stack.append((obj.group(2), obj.group(3)))
        elif line == "end":
            stack.pop()
        elif prop and stack:
            path_name = prop.group(1)
            value_at = text.index("=", pos) + 1
            while text[value_at] in " \t":
                value_at += 1
            root_class = stack[0][1]
            name = stack[-1][0]
            context = root_class + "." + ("" if len(stack) == 1 else name + ".") + path_name
            wanted = path_name.split(".")[-1] in TEXT_PROPERTIES
            first = text[value_at]
            if first in "'#":
                value, after = read_form_string(text, value_at)
                if wanted:
                    messages.append((context, value, " ".join(note), name))
                line_end = text.find("\n", after)
                line_end = len(text) if line_end < 0 else line_end
            elif first == "(":
                after = value_at + 1
                while True:
                    while text[after] in " \t\r\n":
                        after += 1
                    if text[after] == ")":
                        after += 1
                        break
                    value, after = read_form_string(text, after)
                    if wanted:
                        messages.append((context, value, " ".join(note), name))
                line_end = text.find("\n", after)
            elif first == "{":
                line_end = text.find("\n", text.index("}", value_at))
            line_end = len(text) if line_end < 0 else line_end
        note = []
        pos = line_end + 1
    return [(c, t, n) for c, t, n, owner in messages if re.search(r"[A-Za-z\u0080-\U0010FFFF]", t) and t != owner]


def po_string(s):
    escaped = s.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    if "\n" not in escaped:
        return '"' + escaped + '"'
    parts = escaped.split("\n")
    lines = [p + "\\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
    return '""\n' + "\n".join('"' + p + '"' for p in lines)


def forms_fragment(folders, out):
    entries = []
    for folder in folders:
        for path in sorted((ROOT / folder).glob("*.dfm")):
            relative = path.relative_to(ROOT).as_posix()
            for context, text, note in form_messages(path):
                comment = f"#. {note}\n" if note else ""
                entries.append(f"{comment}#: {relative}\nmsgctxt {po_string(context)}\nmsgid {po_string(text)}\nmsgstr \"\"\n")
    header = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
    out.write_text(header + "\n".join(entries), encoding="utf-8")


def run(args):
    subprocess.run(args, check=True, cwd=ROOT)


def make_template(domain, sources, target, scratch):
    code = []
    for folder in sources["code"]:
        code += sorted(p.relative_to(ROOT).as_posix() for p in (ROOT / folder).rglob("*") if p.suffix in (".cpp", ".h"))
    common = ["xgettext", "--from-code=UTF-8", "--add-location=file", "--add-comments=TRANSLATORS:",
              "--package-name=" + ("Sonvara" if domain == "sonvara" else "Zuvex"),
              "--package-version=" + project_version(), "--copyright-holder=The developers of Sonvara",
              "--msgid-bugs-address=author@example.org", "-o", str(target)]
    inputs = list(code)
    if sources["forms"]:
        fragment = scratch / (domain + "-forms.pot")
        forms_fragment(sources["forms"], fragment)
        inputs.append(str(fragment))
    # Only the wrappers mark texts: the plain gettext calls inside them are not messages.
    run(common + ["-L", "C++", "--keyword"] + ["--keyword=" + k for k in sources["keywords"]]
        + [i for i in inputs if not i.endswith(".pot")])
    for extra in [i for i in inputs if i.endswith(".pot")]:
        run(common + ["-j", "-L", "PO", extra])
    for desktop in sources["desktop"]:
        run(common + ["-j", "-L", "Desktop", desktop])
    for metainfo in sources["metainfo"]:
        run(common + ["-j", "--its=" + METAINFO_ITS, metainfo])
    # What CMake fills in (@SONVARA_AUTHOR_NAME@) is no text to translate.
    # The forms' fragment named a temporary file: name the form files instead.
    entries = target.read_text(encoding="utf-8").split("\n\n")
    entries = [re.sub(r"^#: \S*-forms\.pot.*\n", "", e, flags=re.M) for e in entries
               if not re.search(r'^msgid "@[A-Z_]+@"$', e, flags=re.M)]
    target.write_text("\n\n".join(e.rstrip("\n") for e in entries) + "\n", encoding="utf-8")


def without_date(text):
    return re.sub(r'^"POT-Creation-Date: .*\\n"\n', "", text, flags=re.M)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output-dir", type=pathlib.Path)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        for domain, sources in DOMAINS.items():
            target = (options.output_dir or ROOT / "po" / domain) / (domain + ".pot")
            target.parent.mkdir(parents=True, exist_ok=True)
            fresh = scratch / (domain + ".pot")
            make_template(domain, sources, fresh, scratch)
            new = fresh.read_text(encoding="utf-8")
            if target.exists() and without_date(target.read_text(encoding="utf-8")) == without_date(new):
                continue
            target.write_text(new, encoding="utf-8")
            print("wrote", target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
