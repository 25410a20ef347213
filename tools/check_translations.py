#!/usr/bin/env python3
"""Checks both programs' translation catalogues against the sources.

    check_translations.py LUPDATE SOURCE_DIR [--finished]

Always: lupdate over each program's folders finds no text that a LANG_XX.ts lacks, no
.ts keeps a text the sources no longer have, and no source asks for a text through a
local `tr` helper or a translate() whose context is not a literal (lupdate would file
such a text under another context than the one the program asks for, so it could never
translate). With --finished also: every text of every language but English (the source
language) is translated, keeps the source's %1 placeholders and HTML tags, and is not the
English source itself (a sentence left in English shows up in a translated window).
Prints one line per fault and exits 1 when there is any.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Each program's folders as the update_*_translations targets scan them.
PROGRAMS = {
    "photo": ["photo/app", "photo/ui", "photo/update", "ui", "update"],
    "video": ["video/app", "video/ui", "video/about_update", "ui", "update"],
}
LANGUAGES = ["EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"]

LOCAL_HELPER = re.compile(r"\bauto\s+tr\s*=|^\s*(static\s+)?QString\s+tr\s*\(", re.M)
DYNAMIC_CONTEXT = re.compile(r"\btranslate\(\s*(?![\s\"])")
PLACEHOLDER = re.compile(r"%L?\d+")
TAG = re.compile(r"</?[A-Za-z][^>]*>")
MARKUP = re.compile(r"<style.*?</style>|<[^>]*>", re.S)
ENGLISH_WORD = re.compile(r"[A-Za-z]{3,}")


def english_sentence(source):
    """A source of two words or more once its markup is gone: a name alone may stay."""
    return len(ENGLISH_WORD.findall(MARKUP.sub(" ", source))) >= 2


def sources(root, kind):
    found = []
    for folder in PROGRAMS[kind]:
        path = os.path.join(root, folder)
        found += sorted(os.path.join(path, f) for f in os.listdir(path) if f.endswith((".cpp", ".h", ".ui")))
    return found


def entries(ts_path):
    """(context, source) -> translation text, or None when unfinished."""
    result = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            done = translation is not None and translation.get("type") not in ("unfinished", "obsolete", "vanished")
            text = "".join(translation.itertext()) if translation is not None else ""
            result[(name, message.findtext("source"))] = text if done and text else None
    return result


def scanned(lupdate, files):
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "scan.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", *files, "-ts", ts], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return set(entries(ts))


def shown(key):
    return "%s: %r" % key


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    lupdate, root = sys.argv[1], sys.argv[2]
    finished = "--finished" in sys.argv[3:]
    faults = []
    for kind in PROGRAMS:
        files = sources(root, kind)
        for f in files:
            text = open(f, encoding="utf-8").read()
            for pattern, what in ((LOCAL_HELPER, "a local tr helper"), (DYNAMIC_CONTEXT, "a translate() context that is not a literal")):
                for m in pattern.finditer(text):
                    line = text.count("\n", 0, m.start()) + 1
                    faults.append("%s:%d: %s" % (os.path.relpath(f, root), line, what))
        texts = scanned(lupdate, files)
        for code in LANGUAGES:
            ts = os.path.join(root, "resources/translations", kind, "LANG_%s.ts" % code)
            held = entries(ts)
            name = os.path.relpath(ts, root)
            faults += ["%s: missing %s" % (name, shown(k)) for k in sorted(texts - set(held))]
            faults += ["%s: no longer in the sources %s" % (name, shown(k)) for k in sorted(set(held) - texts)]
            if not finished or code == "EN":
                continue
            for key in sorted(held):
                translation = held[key]
                if translation is None:
                    faults.append("%s: unfinished %s" % (name, shown(key)))
                    continue
                if translation == key[1] and english_sentence(key[1]):
                    faults.append("%s: left in English %s" % (name, shown(key)))
                for pattern, what in ((PLACEHOLDER, "placeholders"), (TAG, "HTML tags")):
                    if sorted(pattern.findall(key[1])) != sorted(pattern.findall(translation)):
                        faults.append("%s: %s differ in %s" % (name, what, shown(key)))
    for f in faults:
        print(f)
    if faults:
        print("%d translation fault(s)" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
