#!/usr/bin/env python3
"""Writes a C++ include of per-language widget rectangles from a Markdown file.

    gen_layout_table.py INPUT.md NAME OUTPUT.h [--from TEXT]

The windows' tables are in tools/layouts/, one per output at the output's path with the
ending .md. An output's first line is the command that wrote it (run from the top of the
tree); tools/check_generated.py fails when an output is not what that command writes now.

INPUT.md holds (after the first line containing TEXT, when given):
  * a base table (the first with these columns): one row per widget, the widget's `name` in the first column that
    holds a backticked name, and columns x, y, w|width, h|height;
  * optionally, per-language changes, either as a table
        | value | EN | DE | ... |            (codes or language names)
        | `a` and `b` x, y, width, height | 1, 2, 3, 4 | same | - | ... |
        | `c` width | 55 | 95 | ... |
    where "same" and "-" keep the base value, or as a list
        - German: `a` (x, y, w, h); `b` (x, y, w, h).
  * or a table with one column per language (| widget | English | German | ... |, cells
    "x, y, w, h" or "same"); languages without a column take the first column's row.
The output defines NAME_count, NAME_names and NAME_rects[11][count], languages in
the order EN DE FR IT ES JA CN KO DU BR HI (ui::Lang), rectangles as {x, y, w, h}.
"""
import os
import re
import shlex
import sys

LANGS = ["EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"]
NAMES = {"english": "EN", "german": "DE", "french": "FR", "italian": "IT", "spanish": "ES",
         "japanese": "JA", "chinese": "CN", "korean": "KO", "dutch": "DU",
         "brazilian portuguese": "BR", "brazil": "BR", "portuguese": "BR", "hindi": "HI"}
FIELDS = {"x": 0, "y": 1, "w": 2, "width": 2, "h": 3, "height": 3}


def lang_of(text):
    t = text.strip()
    if t.upper() in LANGS:
        return t.upper()
    return NAMES.get(t.lower())


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def tables(lines):
    """Markdown tables as lists of rows (header first), separator rows dropped."""
    out, cur = [], None
    for line in lines:
        if line.lstrip().startswith("|"):
            row = cells(line)
            if all(re.fullmatch(r":?-{3,}:?", c) for c in row):
                continue
            if cur is None:
                cur = []
                out.append(cur)
            cur.append(row)
        else:
            cur = None
    return out


def backticked(text):
    return re.findall(r"`([^`]+)`", text)


def parse(lines):
    tabs = tables(lines)
    if not tabs:
        sys.exit("no table found")
    def columns(tab):
        header = [h.lower() for h in tab[0]]
        try:
            return [header.index(k) for k in ("x", "y")] + \
                [next(header.index(k) for k in (a, b) if k in header) for a, b in (("w", "width"), ("h", "height"))]
        except (ValueError, StopIteration):
            return None
    at = next((i for i, t in enumerate(tabs) if columns(t)), None)
    if at is None:
        wide = next((t for t in tabs if len(t[0]) > 2 and all(lang_of(h) for h in t[0][1:])), None)
        split = [t for t in tabs if t[0][0].lower() in ("widget", "language") and len(t[0]) >= 2
                 and (t[0][0].lower() == "language" or t[0][1].lower() == "rectangle")]
        if wide is None and split:
            return parse_split(split)
        if wide is None:
            sys.exit("no table with columns x, y, w|width, h|height")
        return parse_wide(wide)
    base_tab, cols = tabs[at], columns(tabs[at])
    tabs = tabs[at:]
    names, base = [], {}
    for row in base_tab[1:]:
        name = next((backticked(c)[0] for c in row if backticked(c)), None)
        if name is None:
            sys.exit(f"row without a `name`: {row}")
        if name in base:
            sys.exit(f"{name} listed twice")
        names.append(name)
        base[name] = [int(row[c]) for c in cols]
    per_lang = {lang: {n: list(r) for n, r in base.items()} for lang in LANGS}

    def put(lang, name, fields, values):
        if name not in base:
            sys.exit(f"override for unknown widget {name}")
        if len(fields) != len(values):
            sys.exit(f"{name}: {len(fields)} fields, {len(values)} values")
        for f, v in zip(fields, values):
            per_lang[lang][name][f] = v

    for tab in tabs[1:]:
        langs = [lang_of(h) for h in tab[0][1:]]
        if not all(langs):
            continue
        for row in tab[1:]:
            label = row[0]
            targets = backticked(label)
            rest = re.sub(r"`[^`]+`", " ", label).replace(" and ", " ")
            fields = [FIELDS[f] for f in re.findall(r"[a-z]+", rest.lower()) if f in FIELDS]
            for lang, cell in zip(langs, row[1:]):
                if cell.lower() in ("same", "-", ""):
                    continue
                values = [int(v) for v in re.findall(r"-?\d+", cell)]
                for t in targets:
                    put(lang, t, fields, values)
    for line in lines:
        m = re.match(r"\s*[-*]\s+([A-Za-z ]+):\s*(.*)", line)
        if not m or not lang_of(m.group(1)):
            continue
        for name, nums in re.findall(r"`([^`]+)`\s*\(([-\d,\s]+)\)", m.group(2)):
            put(lang_of(m.group(1)), name, [0, 1, 2, 3], [int(v) for v in nums.split(",")])
    return names, per_lang


def parse_wide(tab):
    """A table with one column per language: | widget | English | German | ... | holding
    "x, y, w, h" (or "x, w, h") or "same" (the first language's value); languages
    without a column take the first column's."""
    langs = [lang_of(h) for h in tab[0][1:]]
    names, per_lang = [], {lang: {} for lang in LANGS}
    for row in tab[1:]:
        name = (backticked(row[0]) or [row[0].strip('"')])[0]
        names.append(name)
        first = xywh(name, row[1])
        for lang in LANGS:
            per_lang[lang][name] = list(first)
        for lang, cell in zip(langs[1:], row[2:]):
            if cell.lower() in ("same", "-", ""):
                continue
            per_lang[lang][name] = xywh(name, cell)
    return names, per_lang


def xywh(name, cell):
    """"x, y, w, h", or "x, w, h" for a table whose y is fixed per widget (y is then 0
    and the caller places the rows)."""
    values = [int(v) for v in re.findall(r"-?\d+", cell)]
    if len(values) == 3:
        return [values[0], 0, values[1], values[2]]
    if len(values) != 4:
        sys.exit(f"{name}: {cell!r} is not three or four values")
    return values


def parse_split(tabs):
    """| widget | rectangle | rows ("x, y, w, h", optionally "; BR x, y, w, h") for every
    language, and | language | `a` | `b` | rows giving those widgets per language."""
    names, per_lang = [], {lang: {} for lang in LANGS}
    widget_tables = 0
    for tab in tabs:
        if tab[0][0].lower() == "widget":
            widget_tables += 1
            if widget_tables > 1:
                break  # the next window's table
            for row in tab[1:]:
                name = (backticked(row[0]) or [row[0]])[0].strip('"')
                parts = row[1].split(";")
                first = [int(v) for v in re.findall(r"-?\d+", parts[0])]
                if not re.fullmatch(r"\s*-?\d+(\s*,\s*-?\d+){3}\s*", parts[0]):
                    continue  # a row that depends on the language in prose: left to the caller
                names.append(name)
                for lang in LANGS:
                    per_lang[lang][name] = list(first)
                for extra in parts[1:]:
                    m = re.match(r"\s*([A-Za-z]+)\s+(.*)", extra)
                    per_lang[lang_of(m.group(1))][name] = [int(v) for v in re.findall(r"-?\d+", m.group(2))]
        else:
            cols = [(backticked(h) or [h])[0].strip('"') for h in tab[0][1:]]
            names.extend(cols)
            for row in tab[1:]:
                lang = lang_of(row[0])
                for name, cell in zip(cols, row[1:]):
                    per_lang[lang][name] = [int(v) for v in re.findall(r"-?\d+", cell)]
    for lang in LANGS:
        missing = [n for n in names if n not in per_lang[lang]]
        if missing:
            sys.exit(f"{lang}: no rectangle for {missing}")
    return names, per_lang


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def render(src, name, out, start=None):
    """The text of OUTPUT.h; its first line is the command that writes it, from the root."""
    lines = open(src, encoding="utf-8").read().splitlines()
    if start is not None:
        at = next((i for i, l in enumerate(lines) if start in l), None)
        if at is None:
            sys.exit(f"{start!r} not found")
        lines = lines[at + 1:]
        end = next((i for i, l in enumerate(lines) if l.startswith("# ")), len(lines))
        lines = lines[:end]
    names, per_lang = parse(lines)
    rel = lambda path: os.path.relpath(os.path.abspath(path), ROOT)
    command = ["tools/gen_layout_table.py", rel(src), name, rel(out)]
    if start is not None:
        command += ["--from", shlex.quote(start)]
    w = []
    w.append("// Generated by " + " ".join(command) + "; edit the table and run it again.")
    w.append("#pragma once")
    w.append('#include "ui/layout_table.h"')
    w.append("")
    w.append(f"inline constexpr int {name}_count = {len(names)};")
    w.append(f"inline constexpr const char* {name}_names[{name}_count] = {{")
    for n in names:
        w.append(f'    "{n}",')
    w.append("};")
    w.append(f"// Languages in ui::Lang order: {' '.join(LANGS)}.")
    w.append(f"inline constexpr ui::LayoutRect {name}_rects[{len(LANGS)}][{name}_count] = {{")
    for lang in LANGS:
        w.append(f"    {{  // {lang}")
        for n in names:
            x, y, ww, h = per_lang[lang][n]
            w.append(f"        {{{x}, {y}, {ww}, {h}}},  // {n}")
        w.append("    },")
    w.append("};")
    return "\n".join(w) + "\n"


def split_args(args):
    start = None
    if "--from" in args:
        i = args.index("--from")
        start = args[i + 1]
        del args[i:i + 2]
    if len(args) != 3:
        sys.exit(__doc__)
    return args[0], args[1], args[2], start


def render_command(args):
    """The text the command line `args` (as main takes them) writes."""
    return render(*split_args(list(args)))


def main():
    args = sys.argv[1:]
    text = render_command(args)
    with open(split_args(list(args))[2], "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
