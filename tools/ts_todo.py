#!/usr/bin/env python3
"""Lists the texts a language still lacks in both programs' catalogues.

    ts_todo.py [XX ...]          # e.g. ts_todo.py DE JA; no code: every language but English
    ts_todo.py --json XX         # the same as a JSON skeleton for ts_fill.py

Each entry shows its context, the English source, the developer's comment and the source
lines it comes from. The JSON skeleton is {"context": {"source": ""}}: fill in the empty
strings and hand the file to ts_fill.py.
"""
import json
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "translations")
LANGUAGES = ["DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"]


def unfinished(code):
    """[(context, source, comment, ["file:line", ...])] over both catalogues, once each."""
    seen, todo = set(), []
    for kind in ("photo", "video"):
        path = os.path.join(ROOT, kind, "LANG_%s.ts" % code)
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.get("type") != "unfinished" and translation.text:
                    continue
                key = (name, message.findtext("source"))
                if key in seen:
                    continue
                seen.add(key)
                places = ["%s:%s" % (os.path.normpath(l.get("filename", "")).lstrip("./"), l.get("line", "?"))
                          for l in message.iter("location")]
                comment = message.findtext("comment") or message.findtext("extracomment") or ""
                todo.append((name, key[1], comment, places))
    return todo


def main():
    args = sys.argv[1:]
    as_json = "--json" in args
    codes = [a.upper() for a in args if a != "--json"] or LANGUAGES
    if any(c not in LANGUAGES + ["EN"] for c in codes):
        sys.exit(__doc__)
    if as_json:
        skeleton = {}
        for code in codes:
            for context, source, _, _ in unfinished(code):
                skeleton.setdefault(context, {})[source] = ""
        print(json.dumps(skeleton, ensure_ascii=False, indent=2))
        return
    for code in codes:
        todo = unfinished(code)
        print("== %s: %d unfinished" % (code, len(todo)))
        for context, source, comment, places in todo:
            print("%s | %r%s | %s" % (context, source, " (" + comment + ")" if comment else "", ", ".join(places)))


if __name__ == "__main__":
    main()
