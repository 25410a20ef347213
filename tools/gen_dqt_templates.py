#!/usr/bin/env python3
"""Generates photo/quantization/dqt_templates_data.cpp, the built-in DQT segments, and
photo/quantization/dqt_standard.h, the Annex K tables and the zig-zag order.

Usage: gen_dqt_templates.py --fixtures <camera-jpeg folder> --out <output.cpp>
                            <family.dqt>... -- <tables.md>...
       gen_dqt_templates.py --standard-out <dqt_standard.h>
(both outputs may be asked for in one run)

No table byte is typed by hand. Each family's data file (photo/quantization/data/*.dqt)
says what every candidate is; the bytes come from:
  * quality tables: the Annex K luminance and chrominance tables below (typed once and
    proven against the tables cjpeg writes at quality 50, where the scale is 100 %),
    scaled as cjpeg scales them, with the round-up and truncating variants;
  * told tables: the values written out in the Markdown given on the command line,
    either a whole table or its first 25 values;
  * other tables: real camera tables from the fixture folder, or a rule-made table.

Rules for values the text does not give (each deterministic):
  * A told 25-value prefix: the first camera table with the same first 25 values, if
    any; else the prefix followed by values 26-64 of the Annex K table of its role
    (luminance for table 0, chrominance for the others) scaled by the factor that fits
    the prefix best (least summed difference, smallest factor on a tie).
  * An "other" table: the first camera table (fixture files by name, tables in file
    order; whole sets of tables first when a candidate has no told table at all) of the
    candidate's role and stated first value that meets every constraint; else the Annex K
    table of its role at the smallest scale giving the stated first value, trying the
    next variant (nearest, round-up, truncating rounding, then the next scale) while a
    constraint breaks. Without a stated first value, a chrominance table follows the
    scale of its luminance partner.
  * A "like" table (one that must begin like an earlier one and differ only after its
    25th value): the earlier table's first 25 values, then values 26-64 of the best-fit
    scaled table of its role, at the next variant while they equal the earlier tail.
Constraints: every value 1..255; a table whose first 25 values equal those of a quality
table of its group is that table; no distinct candidate begins (25 values per table)
like an earlier one of its list unless the data file says it shadows it; repeats are
byte-equal to the entry they repeat.
"""
import argparse
import glob
import os
import re
import shlex
import sys

from cjpeg_pattern import cjpeg_test_pattern

# Zig-zag position -> natural (row-major) index.
ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20,
          13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59,
          52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63]

# Annex K luminance and chrominance tables, natural order.
LUMINANCE = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
             14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113,
             92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMINANCE = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99,
               99, 47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32
BASE = {"lum": [LUMINANCE[ZIGZAG[k]] for k in range(64)], "chroma": [CHROMINANCE[ZIGZAG[k]] for k in range(64)]}
ROUNDING = {"nearest": 50, "up": 99, "trunc": 0}


def die(msg):
    sys.exit("gen_dqt_templates: " + msg)


def quality_scale(q):
    return 5000 // q if q < 50 else 200 - 2 * q


def scaled(role, scale, rounding="nearest"):
    return [min(255, max(1, (b * scale + ROUNDING[rounding]) // 100)) for b in BASE[role]]


def variants(first_scale):
    for scale in range(max(1, first_scale), 5001):
        for rounding in ("nearest", "up", "trunc"):
            yield scale, rounding


# --- Sources -------------------------------------------------------------------------

def dqt_sets(data):
    """Every DQT table set of a file, in file order: a two- or three-table segment, or a
    run of adjacent one-table segments."""
    sets, run, run_end = [], [], -1
    p = 0
    while True:
        p = data.find(b"\xff\xdb", p)
        if p < 0:
            break
        length = data[p + 2] << 8 | data[p + 3] if p + 4 <= len(data) else 0
        if length in (67, 132, 197) and p + 2 + length <= len(data):
            body = data[p + 4:p + 2 + length]
            if all(body[t * 65] >> 4 == 0 for t in range(length // 65)):
                tables = [list(body[t * 65 + 1:t * 65 + 65]) for t in range(length // 65)]
                if length == 67 and p == run_end:
                    run.extend(tables)
                else:
                    if run:
                        sets.append((run_offset, run))
                    run, run_offset = tables, p
                run_end = p + 2 + length if length == 67 else -1
                p += 2 + length
                continue
        p += 2
    if run:
        sets.append((run_offset, run))
    return sets


def camera_sets(folder):
    out = []
    for path in sorted(glob.glob(os.path.join(folder, "*.jpg"))):
        with open(path, "rb") as f:
            for offset, tables in dqt_sets(f.read()):
                out.append(("%s@%d" % (os.path.basename(path), offset), tables))
    if not out:
        die("no camera tables in " + folder)
    return out


def parse_values(text):
    """'1 2 3, then 26 in all 39 remaining positions' -> list."""
    m = re.match(r"\s*([\d ]+?)\s*(?:,\s*then (\d+) in all (\d+) remaining positions)?\s*$", text)
    if not m:
        die("cannot read values: " + text)
    values = [int(v) for v in m.group(1).split()]
    if m.group(2):
        values += [int(m.group(2))] * int(m.group(3))
    return values


def told_tables(markdown_files):
    """(label, table index) -> values, from tables with a 'first 25 values' column and from
    whole tables written out in prose ('Template 4 (...), T0: ...; T1: ...')."""
    told = {}

    def put(label, index, values):
        key = (re.sub(r"\s+", " ", re.sub(r"\([^)]*\)", "", label)).strip().lower(), index)
        if key in told and told[key] != values:
            die("two different tables are told as %s" % (key,))
        told[key] = values

    for path in markdown_files:
        header, label = None, None
        for line in open(path, encoding="utf-8"):
            line = line.rstrip("\n")
            if not line.startswith("|"):
                header = None
                m = re.match(r"^- (Template \d+)[^:]*?, (T0|T1|T1 and T2 are identical): (.*)$", line)
                if m:
                    name = m.group(1)
                    for part in re.split(r";\s*(?=T\d)", m.group(2) + ": " + m.group(3)):
                        pm = re.match(r"(T0|T1|T1 and T2 are identical): (.*?)\.?$", part)
                        if not pm:
                            die("cannot read: " + line)
                        indices = [1, 2] if pm.group(1).startswith("T1 and T2") else [int(pm.group(1)[1])]
                        for i in indices:
                            put(name, i, parse_values(pm.group(2)))
                continue
            cells = [c.strip() for c in line.strip("|").split("|")]
            if header is None:
                header = cells
                continue
            if set(line.replace("|", "").strip()) <= set("-: "):
                continue
            if not any("first 25 values" in h for h in header) or len(cells) != 3:
                continue
            label = cells[0] or label
            indices = [int(x) for x in re.findall(r"\d+", cells[1])]
            values = [int(v) for v in cells[2].split()]
            if len(values) != 25:
                die("a told prefix without 25 values: " + line)
            for i in indices:
                put(label, i, values)
    if not told:
        die("no told tables found in the Markdown given")
    return told


def check_base_tables():
    """The typed Annex K tables must be the ones cjpeg writes at quality 50."""
    jpeg = cjpeg_test_pattern("-quality", "50")
    tables = [t for _, ts in dqt_sets(jpeg) for t in ts]
    if tables[:2] != [BASE["lum"], BASE["chroma"]]:
        die("the typed Annex K tables differ from cjpeg's")


# --- Data files ----------------------------------------------------------------------

class Entry:
    def __init__(self, kind, pos, recipes, line):
        self.kind, self.pos, self.recipes, self.line = kind, pos, recipes, line
        self.repeat_of = None
        self.shadow_of = None
        self.ids = None
        self.tables = None
        self.origin = []


class Group:
    def __init__(self, g, any_first, rule, keeps_both, prefix1_first):
        self.g, self.any_first, self.rule = g, any_first, rule
        self.keeps_both, self.prefix1_first = keeps_both, prefix1_first
        self.lists = {"pair": [], "triple": []}


def read_family(path):
    family = {"groups": []}
    group = None
    for number, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        where = "%s:%d" % (os.path.basename(path), number)
        words = shlex.split(line)
        if words[0] == "family":
            family["class"], family["symbol"] = words[1], words[2]
        elif words[0] == "group":
            any_first = len(words) > 2 and words[2] == "any"
            rest = words[3:] if any_first else words[2:]
            opts = dict(zip(rest[0::2], rest[1::2]))
            keeps = [int(x) for x in opts.get("keeps-both", "").split(",") if x]
            group = Group(int(words[1]), any_first, opts.get("filled", "either"), keeps,
                          int(opts.get("prefix1-first", 0)))
            group.counts = {"pair": int(opts.get("pairs", 0)), "triple": int(opts.get("triples", 0))}
            family["groups"].append(group)
        elif words[0] in ("pair", "triple"):
            entries = group.lists[words[0]]
            pos = int(words[1])
            if pos != len(entries) + 1:
                die("%s: position %d out of order" % (where, pos))
            rest = words[2:]
            entry = Entry(words[0], pos, None, where)
            if rest[0] == "repeats":
                entry.repeat_of = int(rest[1])
            elif rest[0] == "shadows":
                entry.shadow_of = int(rest[1])
            else:
                if "ids" in rest:
                    i = rest.index("ids")
                    entry.ids = [int(x) for x in rest[i + 1].split(",")]
                    rest = rest[:i] + rest[i + 2:]
                want = 2 if words[0] == "pair" else 3
                if len(rest) != want:
                    die("%s: %d tables expected" % (where, want))
                entry.recipes = rest
            entries.append(entry)
        else:
            die("%s: unknown line" % where)
    for group in family["groups"]:
        for kind in ("pair", "triple"):
            if len(group.lists[kind]) != group.counts[kind]:
                die("%s group %d: %d %ss, %d declared" % (path, group.g, len(group.lists[kind]), kind,
                                                         group.counts[kind]))
    return family


# --- Building ------------------------------------------------------------------------

def best_fit_scale(role, prefix):
    best = None
    for scale in range(1, 5001):
        cost = sum(abs(a - b) for a, b in zip(prefix, scaled(role, scale)[:25]))
        if best is None or cost < best[0]:
            best = (cost, scale)
    return best[1]


class Builder:
    def __init__(self, told, cameras):
        self.told, self.cameras = told, cameras
        self.used_camera = set()

    def role(self, index, recipe):
        if recipe.startswith("lum:"):
            return "lum", recipe[4:]
        if recipe.startswith("chroma:"):
            return "chroma", recipe[7:]
        return ("lum" if index == 0 else "chroma"), recipe

    def quality(self, role, recipe):
        m = re.fullmatch(r"([qs])(\d+)(?:/(up|trunc))?", recipe)
        if not m:
            return None
        scale = quality_scale(int(m.group(2))) if m.group(1) == "q" else int(m.group(2))
        rounding = m.group(3) or "nearest"
        return scaled(role, scale, rounding), "%s %s%s" % (role, recipe, "" if m.group(1) == "s" else
                                                           " (scale %d)" % scale)

    def told_table(self, label, index, role):
        key = (label.lower(), index)
        if key not in self.told:
            die("no told table %s" % (key,))
        values = self.told[key]
        if len(values) == 64:
            return values, "told " + label
        for name, tables in self.cameras:
            for t, table in enumerate(tables):
                if table[:25] == values:
                    return table, "camera %s t%d (told %s)" % (name, t, label)
        scale = best_fit_scale(role, values)
        return values + scaled(role, scale)[25:], "told %s + %s scale %d" % (label, role, scale)

    def build_group(self, group):
        self.group = group
        quality = []
        # Quality and told tables first: the other tables must keep clear of them.
        for kind in ("pair", "triple"):
            for e in group.lists[kind]:
                if e.recipes is None:
                    continue
                e.tables = [None] * len(e.recipes)
                e.origin = [None] * len(e.recipes)
                for i, recipe in enumerate(e.recipes):
                    role, body = self.role(i, recipe)
                    body, _, proof = body.partition("~")
                    q = self.quality(role, body)
                    if q and proof:
                        told, _ = self.told_table(proof[5:], i, role)
                        if told[:25] != q[0][:25]:
                            die("%s: %s is not the table told as %s" % (e.line, body, proof))
                    if q:
                        e.tables[i], e.origin[i] = q
                        quality.append(q[0])
                    elif body.startswith("told:"):
                        e.tables[i], e.origin[i] = self.told_table(body[5:], i, role)
        self.quality_tables = quality
        for kind in ("pair", "triple"):
            entries = group.lists[kind]
            for e in entries:
                if e.repeat_of:
                    src = entries[e.repeat_of - 1]
                    e.tables, e.ids, e.origin = src.tables, src.ids, ["repeats %d" % e.repeat_of]
                elif e.shadow_of:
                    src = entries[e.shadow_of - 1]
                    e.ids = src.ids
                    e.tables = [self.like(src.tables[i], self.role(i, "")[0]) for i in range(len(src.tables))]
                    e.origin = ["begins like %d" % e.shadow_of]
                else:
                    self.fill_others(e, entries)
                self.check_entry(e, entries)

    def like(self, source, role):
        scale = best_fit_scale(role, source[:25])
        for s, rounding in variants(scale):
            tail = scaled(role, s, rounding)[25:]
            if tail != source[25:]:
                return source[:25] + tail
        die("no variant differs")

    def fresh(self, table):
        """Begins (25 values) like no table of the group given so far: the rule-made and
        camera tables stay distinct, and none shadows a quality table."""
        for kind in ("pair", "triple"):
            for other in self.group.lists[kind]:
                for t in other.tables or []:
                    if t is not None and t[:25] == table[:25]:
                        return False
        return True

    def begins_like_earlier(self, e, entries, tables):
        for other in entries[:e.pos - 1]:
            if other.repeat_of or other.tables is None:
                continue
            if all(a[:25] == b[:25] for a, b in zip(other.tables, tables)):
                return True
        return False

    def fill_others(self, e, entries):
        recipes = [self.role(i, s) for i, s in enumerate(e.recipes)]
        others = [i for i, (_, body) in enumerate(recipes) if body == "other" or body.startswith("other:")
                  or body.startswith("like:") or body == "same" or body.startswith("from:")]
        if not others:
            return
        g = self.group.g

        def stated(i):
            body = recipes[i][1]
            if body.startswith("other:"):
                return int(body[6:].split(",")[0])
            return g if i == 0 else None

        def meets(i, table):
            """The stated first value and any stated 'position=value' of table i."""
            want = stated(i)
            if want is not None and table[0] != want:
                return False
            for cond in recipes[i][1][6:].split(",")[1:] if recipes[i][1].startswith("other:") else []:
                pos, value = cond.split("=")
                if table[int(pos) - 1] != int(value):
                    return False
            return True

        def acceptable(tables):
            if any(t is None for t in tables):
                return True
            return not self.begins_like_earlier(e, entries, tables)

        # Derived tables first: copies and edits of known tables.
        for i in others:
            role, body = recipes[i]
            if body.startswith("like:"):
                e.tables[i] = self.like(entries[int(body[5:]) - 1].tables[i], role)
                e.origin[i] = "begins like %s" % body[5:]
            elif body.startswith("from:"):
                # from:<pos>:<edit>: table i of an earlier entry, edited
                _, pos, edit = body.split(":")
                source = list(entries[int(pos) - 1].tables[i])
                m = re.fullmatch(r"set(\d+)=(\d+)", edit)
                if m:
                    source[int(m.group(1)) - 1] = int(m.group(2))
                elif edit == "shift":
                    source = [1] + source[:63]
                else:
                    die("%s: unknown edit %s" % (e.line, edit))
                e.tables[i], e.origin[i] = source, "%s of %s" % (edit, pos)
        free = [i for i in others if e.tables[i] is None and recipes[i][1] != "same"]
        sames = [i for i, (_, body) in enumerate(recipes) if body == "same"]

        # A candidate with no given table at all takes a whole camera set when one fits.
        if len(free) + len(sames) == len(e.recipes):
            for name, tables in self.cameras:
                if len(tables) != len(e.recipes) or name in self.used_camera:
                    continue
                if not all(meets(i, tables[i]) for i in free) or any(tables[i] != tables[i - 1] for i in sames):
                    continue
                if not all(self.fresh(t) for t in tables) or not acceptable(tables):
                    continue
                self.used_camera.add(name)
                e.tables = [list(t) for t in tables]
                e.origin = ["camera %s" % name]
                return
        for i in free:
            role, _ = recipes[i]
            want = stated(i)
            last = i == free[-1]
            # Distinct from every table given so far when possible; at least never one
            # that begins like a quality table and differs later.
            chosen = self.choose(e, i, role, want, recipes, meets, acceptable, last, strict=True) or \
                self.choose(e, i, role, want, recipes, meets, acceptable, last, strict=False)
            if chosen is None:
                die("%s: no table meets the constraints" % e.line)
            e.tables[i], e.origin[i] = chosen
        self.fill_same(e.tables, recipes, e.origin)

    def choose(self, e, i, role, want, recipes, meets, acceptable, last, strict):
        usable = self.fresh if strict else (lambda t: not self.clashes_with_quality(t))

        def fits(table):
            trial = list(e.tables)
            trial[i] = table
            self.fill_same(trial, recipes)
            return meets(i, table) and usable(table) and (not last or acceptable(trial))

        # Without a stated first value a camera table would be a guess: rule-made only.
        for name, tables in (self.cameras if want is not None else []):
            t = i if i < len(tables) else len(tables) - 1
            key = "%s t%d" % (name, t)
            if (t == 0) != (i == 0) or key in self.used_camera or name in self.used_camera:
                continue
            if fits(tables[t]):
                self.used_camera.add(key)
                return list(tables[t]), "camera " + key
        if want is not None:
            first = next(s for s in range(1, 5001) if scaled(role, s)[0] >= want)
        else:
            first = next(s for s in range(1, 5001) if scaled("lum", s)[0] >= e.tables[0][0])
        for s, rounding in variants(first):
            table = scaled(role, s, rounding)
            if want is not None and scaled(role, s, "trunc")[0] > want:
                break
            if fits(table):
                return table, "%s scale %d %s" % (role, s, rounding)
        return None

    def clashes_with_quality(self, table):
        return any(table[:25] == q[:25] and table != q for q in self.quality_tables)

    @staticmethod
    def fill_same(tables, recipes, origin=None):
        for i, (_, body) in enumerate(recipes):
            if body == "same":
                tables[i] = tables[i - 1]
                if origin is not None:
                    origin[i] = "same as table %d" % (i - 1)

    def check_entry(self, e, entries):
        if any(t is None or len(t) != 64 or min(t) < 1 or max(t) > 255 for t in e.tables):
            die("%s: incomplete table" % e.line)
        g = self.group.g
        first = e.recipes[0] if e.recipes else ""
        want = int(first[6:].split(",")[0]) if first.startswith("other:") else g
        if e.tables[0][0] != want:
            die("%s: table 0 does not begin with %d" % (e.line, want))
        if e.repeat_of:
            return
        for other in entries[:e.pos - 1]:
            if other.repeat_of:
                continue
            if other.tables == e.tables:
                die("%s: equals entry %d but is not a repeat" % (e.line, other.pos))
            if all(a[:25] == b[:25] for a, b in zip(other.tables, e.tables)) and not self.may_shadow(e, other):
                die("%s: begins like entry %d" % (e.line, other.pos))

    def may_shadow(self, e, other):
        if e.shadow_of == other.pos:
            return True
        return any(s.startswith("like:") for s in (e.recipes or []))


def segment(kind, tables, ids):
    ids = ids or list(range(len(tables)))
    body = b"".join(bytes([ids[i]]) + bytes(t) for i, t in enumerate(tables))
    return bytes([0xFF, 0xDB]) + (len(body) + 2).to_bytes(2, "big") + body


def emit(families, out_path, tools_name):
    lines = ["// Generated by tools/%s from photo/quantization/data/*.dqt; do not edit." % tools_name,
             "#include \"photo/quantization/dqt_templates.h\"", "", "namespace dqt {", "namespace {", ""]
    defs = []
    for fam in families:
        sym = fam["symbol"]
        group_rows = []
        for group in fam["groups"]:
            names = {}
            for kind, width in (("pair", 134), ("triple", 199)):
                entries = group.lists[kind]
                if not entries:
                    names[kind] = "nullptr"
                    continue
                name = "%s_%d_%s" % (sym, group.g, kind)
                names[kind] = name
                type_name = "PairSegment" if kind == "pair" else "TripleSegment"
                lines.append("const %s %s[] = {" % (type_name, name))
                for e in entries:
                    data = segment(kind, e.tables, e.ids)
                    assert len(data) == width
                    lines.append("    // %d: %s" % (e.pos, "; ".join(e.origin)))
                    lines.append("    {{")
                    for p in range(0, width, 16):
                        lines.append("        " + ", ".join("0x%02X" % b for b in data[p:p + 16]) + ",")
                    lines.append("    }},")
                lines.append("};")
                lines.append("")
            keeps = "nullptr"
            if group.keeps_both:
                keeps = "%s_%d_keepsBoth" % (sym, group.g)
                lines.append("const uint8_t %s[] = {%s};" % (keeps, ", ".join(str(k - 1) for k in group.keeps_both)))
                lines.append("")
            rule = {"either": "FilledRule::Either", "first-entry": "FilledRule::FirstEntry"}[group.rule]
            group_rows.append("    {%d, %s, %d, %s, %d, %s, %d, %s, %d}," % (
                0 if group.any_first else group.g, names["pair"], len(group.lists["pair"]), names["triple"], len(group.lists["triple"]),
                rule, group.prefix1_first, keeps, len(group.keeps_both)))
        lines.append("const Group %sGroups[] = {" % sym)
        lines += group_rows
        lines.append("};")
        lines.append("")
        defs.append("const Family %s = {%sGroups, %d};" % (sym, sym, len(fam["groups"])))
    lines += ["}  // namespace", ""] + defs + ["", "}  // namespace dqt", ""]
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def c_array(name, values, comment):
    rows = ["    " + ", ".join("%3d" % v for v in values[p:p + 16]) + "," for p in range(0, 64, 16)]
    return ["// " + comment, "inline constexpr std::array<uint8_t, 64> %s = {{" % name] + rows + ["}};", ""]


def emit_standard(out_path, tools_name):
    lines = ["// Generated by tools/%s; do not edit." % tools_name,
             "#pragma once",
             "#include <array>",
             "#include <cstdint>",
             "",
             "namespace dqt {",
             ""]
    lines += c_array("kZigZag", ZIGZAG, "Stored (zig-zag) position -> row-by-row position: the order of a DQT segment and of a\n// block's coefficients in a scan.")
    lines += c_array("kLuminance", LUMINANCE, "The example luminance table of the JPEG standard (Annex K), row by row.")
    lines += c_array("kChrominance", CHROMINANCE, "The example chrominance table of the JPEG standard (Annex K), row by row.")
    lines += ["}  // namespace dqt", ""]
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    ap = argparse.ArgumentParser(usage=__doc__)
    ap.add_argument("--fixtures")
    ap.add_argument("--out")
    ap.add_argument("--standard-out")
    ap.add_argument("files", nargs="*")
    args = ap.parse_args()
    if not args.out and not args.standard_out:
        ap.error("give --out, --standard-out or both")
    if args.out and (not args.fixtures or not args.files):
        ap.error("--out needs --fixtures and the data files")
    check_base_tables()
    if args.standard_out:
        emit_standard(args.standard_out, os.path.basename(sys.argv[0]))
    if not args.out:
        return
    data_files = sorted(f for f in args.files if f.endswith(".dqt"))
    markdown = [f for f in args.files if not f.endswith(".dqt")]
    builder = Builder(told_tables(markdown), camera_sets(args.fixtures))
    families = []
    for path in data_files:
        fam = read_family(path)
        for group in fam["groups"]:
            builder.build_group(group)
        families.append(fam)
    emit(families, args.out, os.path.basename(sys.argv[0]))


if __name__ == "__main__":
    main()
