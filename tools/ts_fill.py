#!/usr/bin/env python3
"""Fills a language's entries in both programs' catalogues from a JSON file.

    ts_fill.py path/XX.json      # XX: DE, FR, IT, ES, JA, CN, KO, DU, BR, HI

The file holds {"context": {"English source": "translation"}} (ts_todo.py --json writes
its skeleton). Every entry of resources/translations/{photo,video}/LANG_XX.ts with that
context and source takes the translation and is marked finished; empty strings are left
unfinished. Keys no catalogue holds are listed (a text that changed in the sources), so
the file can be kept and topped up. Run the update_*_translations targets afterwards to
put the files back into lupdate's layout.
"""
import json
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "translations")


def fill(ts_path, texts, used):
    tree = ET.parse(ts_path)
    changed = 0
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            text = texts.get(name, {}).get(source, "")
            if not text:
                continue
            used.add((name, source))
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            if translation.text != text or translation.get("type"):
                translation.text = text
                translation.attrib.pop("type", None)
                changed += 1
    with open(ts_path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    return changed


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    path = sys.argv[1]
    code = os.path.splitext(os.path.basename(path))[0].upper()
    code = code[5:] if code.startswith("LANG_") else code
    with open(path, encoding="utf-8") as f:
        texts = json.load(f)
    used = set()
    for kind in ("photo", "video"):
        ts = os.path.join(ROOT, kind, "LANG_%s.ts" % code)
        if not os.path.exists(ts):
            sys.exit("no catalogue %s" % ts)
        print("%s: %d entries filled" % (os.path.relpath(ts), fill(ts, texts, used)))
    for context, sources in texts.items():
        for source, text in sources.items():
            if text and (context, source) not in used:
                print("not in any catalogue: %s: %r" % (context, source))


if __name__ == "__main__":
    main()
