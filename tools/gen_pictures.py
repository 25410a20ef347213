#!/usr/bin/env python3
"""Draws the programs' pictures from the manifest with ImageMagick and writes one .qrc
per program.

    gen_pictures.py MANIFEST OUTDIR DRAW_WORDS [TSDIR]

The drawing column names what to draw ("face-blue", "info", "words:Add File", ...),
optionally with "@hover", "@pressed" or "@disabled" where the file name does not say.
Every picture is a flat drawing in one palette: rounded button faces (light, blue,
red), simple glyphs, separators, check-box and scroll-bar parts, and placeholders that
show their words: in the language the file name ends with ("Add fileGR.png",
"previewja.png", "notSupportedhi125.png"), translated from TSDIR/<photo|video>/LANG_XX.ts
(context "Pictures"; English while a translation is unfinished), set by DRAW_WORDS
(tools/draw_picture_words.cpp) in the windows' fonts, which also checks that every picture
was written and is not blank. Output is deterministic (no time or date chunks), so two
runs give byte-identical files. OUTDIR gets images/<folder>/<file> and
brimlow_images.qrc, quorrin_images.qrc. A picture that cannot be drawn stops the run with
its name and the reason.
"""
import concurrent.futures
import csv
import os
import re
import signal
import subprocess
import sys
import xml.etree.ElementTree as ET

FOLDERS = {
    "brimlow": [("96-DPI", 1.0), ("120-DPI", 1.25), ("144-DPI", 1.5)],
    "quorrin": [("96-DPI", 1.0), ("125-DPI", 1.25), ("144-DPI", 1.5)],
}
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CONVERT = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"
# One thread per convert: the pool runs several at once.
os.environ["MAGICK_THREAD_LIMIT"] = "1"


class PictureError(Exception):
    pass


def convert(rel, args):
    done = subprocess.run([CONVERT] + args, capture_output=True, text=True)
    if done.returncode != 0:
        raise PictureError(f"{rel}: convert failed ({done.returncode}): {done.stderr.strip()}")


# Language letters at the end of picture names, as the programs ask for them.
NAME_CODES = {"EN": "EN", "GR": "DE", "DE": "DE", "FR": "FR", "IT": "IT", "ES": "ES", "JA": "JA", "JN": "JA",
              "CN": "CN", "KO": "KO", "DU": "DU", "BR": "BR", "HI": "HI"}

BLUE, BLUE_DARK, RED, LIGHT, EDGE, INK, GREY = "#2d7fd3", "#1f5fa3", "#d9493f", "#f4f6f8", "#c3c9d2", "#3a4350", "#a7adb5"


def state(name):
    """hover, pressed, disabled or normal, from the usual markers in a file name."""
    base = name.rsplit(".", 1)[0]
    if re.search(r"(?i)disable|smallD$|[-_ ]D$", base):
        return "disabled"
    if re.search(r"(?i)press|_1$|[ ]?b$|3$", base):
        return "pressed"
    if re.search(r"(?i)hot|hover|select|[-_ ]H$|[ ]?2$|2a?$|active", base):
        return "hover"
    return "normal"


def tint(colour, st):
    return {"hover": {BLUE: "#4a95e0", RED: "#e5665d", LIGHT: "#e6eef8"},
            "pressed": {BLUE: BLUE_DARK, RED: "#b33a31", LIGHT: "#d5dde8"},
            "disabled": {BLUE: GREY, RED: GREY, LIGHT: "#ececec"}}.get(st, {}).get(colour, colour)


def face(w, h, colour, st):
    r = max(1, min(h // 5, round(w / 25) + 5))
    fill = tint(colour, st)
    edge = EDGE if colour == LIGHT else fill
    return ["-fill", fill, "-stroke", edge, "-strokewidth", "1",
            "-draw", f"roundrectangle 0,0 {w - 1},{h - 1} {r},{r}"]


def glyph(kind, w, h, colour):
    """Simple line glyphs centred in the picture."""
    cx, cy, s = (w - 1) / 2, (h - 1) / 2, min(w, h)
    lw = max(1, round(s / 12))
    pen = ["-fill", "none", "-stroke", colour, "-strokewidth", str(lw)]
    q = s * 0.3
    if kind == "plus":
        return pen + ["-draw", f"line {cx - q},{cy} {cx + q},{cy}", "-draw", f"line {cx},{cy - q} {cx},{cy + q}"]
    if kind == "minus":
        return pen + ["-draw", f"line {cx - q},{cy} {cx + q},{cy}"]
    if kind == "check":
        # Round ends and join: a mitred end of a thick open polyline comes out forked.
        return pen + ["-draw", f"stroke-linejoin round stroke-linecap round "
                      f"polyline {cx - q},{cy} {cx - q / 3},{cy + q * 0.7} {cx + q},{cy - q * 0.7}"]
    if kind == "close":
        return pen + ["-draw", f"line {cx - q},{cy - q} {cx + q},{cy + q}", "-draw", f"line {cx - q},{cy + q} {cx + q},{cy - q}"]
    if kind == "minimize":
        return pen + ["-draw", f"line {cx - q},{cy + q / 2} {cx + q},{cy + q / 2}"]
    if kind == "maximize":
        return pen + ["-draw", f"rectangle {cx - q},{cy - q * 0.8} {cx + q},{cy + q * 0.8}"]
    if kind == "menu":
        return pen + sum((["-draw", f"line {cx - q},{cy + d} {cx + q},{cy + d}"] for d in (-q * 0.7, 0, q * 0.7)), [])
    if kind in ("info", "help"):
        pt = max(5, round(s * 0.55))
        return pen + ["-draw", f"circle {cx},{cy} {cx + q * 1.3},{cy}",
                      "-stroke", "none", "-fill", colour, "-font", BOLD, "-pointsize", str(pt),
                      "-gravity", "center", "-annotate", "+0+0", "i" if kind == "info" else "?",
                      "-gravity", "northwest"]
    if kind == "save":
        return pen + ["-draw", f"rectangle {cx - q},{cy - q} {cx + q},{cy + q}",
                      "-draw", f"rectangle {cx - q / 2},{cy - q} {cx + q / 2},{cy - q / 3}"]
    if kind == "update":
        return pen + ["-draw", f"arc {cx - q},{cy - q} {cx + q},{cy + q} 200,500",
                      "-draw", f"polyline {cx + q * 0.3},{cy - q * 1.2} {cx + q * 0.9},{cy - q * 0.8} {cx + q * 0.4},{cy - q * 0.3}"]
    if kind == "flag":
        return pen + ["-draw", f"line {cx - q},{cy - q} {cx - q},{cy + q * 1.2}",
                      "-fill", colour, "-draw", f"polygon {cx - q},{cy - q} {cx + q},{cy - q * 0.6} {cx - q},{cy - q * 0.1}"]
    if kind == "mark":
        return ["-fill", colour, "-stroke", "none", "-draw", f"circle {cx},{cy} {cx + q * 1.4},{cy}"] + glyph("check", w, h, "white")
    if kind == "warning":
        t = s * 0.4
        return ["-fill", "#e8a33d", "-stroke", "none",
                "-draw", f"polygon {cx},{cy - t} {cx + t * 1.1},{cy + t * 0.9} {cx - t * 1.1},{cy + t * 0.9}",
                "-stroke", "white", "-strokewidth", str(lw + 1),
                "-draw", f"line {cx},{cy - t * 0.35} {cx},{cy + t * 0.25}",
                "-draw", f"line {cx},{cy + t * 0.5} {cx},{cy + t * 0.6}"]
    if kind == "error":
        return ["-fill", colour, "-stroke", "none", "-draw", f"circle {cx},{cy} {cx + q * 1.4},{cy}"] + \
            glyph("close", w, h, "white")
    if kind == "tool":
        return pen + ["-draw", f"roundrectangle {cx - q * 1.2},{cy - q} {cx + q * 1.2},{cy + q} {q / 3},{q / 3}",
                      "-fill", colour, "-draw", f"circle {cx},{cy} {cx + q / 3},{cy}"]
    if kind == "dot":
        return ["-fill", colour, "-stroke", "none", "-draw", f"circle {cx},{cy} {cx + s * 0.35},{cy}"]
    arrows = {"up": (0, -1), "down": (0, 1), "left": (-1, 0), "right": (1, 0)}
    if kind in arrows:
        dx, dy = arrows[kind]
        tip = (cx + dx * q, cy + dy * q)
        b1 = (cx - dx * q + dy * q, cy - dy * q + dx * q)
        b2 = (cx - dx * q - dy * q, cy - dy * q - dx * q)
        return ["-fill", colour, "-stroke", "none",
                "-draw", f"polygon {tip[0]},{tip[1]} {b1[0]},{b1[1]} {b2[0]},{b2[1]}"]
    raise ValueError(kind)


def language_of(name):
    m = re.search(r"([A-Za-z]{2})(\d{3})?\.png$", name)
    return NAME_CODES.get(m.group(1).upper(), "EN") if m else "EN"


def catalogue_words(tsdir, kind, code):
    """{English words: translation} of the "Pictures" context, finished entries only."""
    words = {}
    if not tsdir:
        return words
    root = ET.parse(os.path.join(tsdir, kind, f"LANG_{code}.ts")).getroot()
    for context in root.iter("context"):
        if context.findtext("name") != "Pictures":
            continue
        for message in context.iter("message"):
            t = message.find("translation")
            if t is not None and t.get("type") is None and (t.text or "").strip():
                words[message.findtext("source")] = t.text
    return words


def drawing(kind, name, w, h, lang="EN"):
    # "kind@state" in the manifest names the state where the file name does not tell it.
    kind, _, st = kind.partition("@")
    st = st or state(name)
    if kind.startswith("words:"):
        # The face; DRAW_WORDS sets the words over it.
        return face(w, h, LIGHT, st)
    if kind.startswith("button:"):
        # A light face with a glyph, for the buttons that have no caption, only a tool tip.
        return face(w, h, LIGHT, st) + glyph(kind[7:], w, h, GREY if st == "disabled" else INK)
    if kind.startswith("face-"):
        # Plain faces: the buttons draw their captions over them.
        return face(w, h, {"light": LIGHT, "blue": BLUE, "red": RED}[kind[5:]], st)
    if kind.startswith("sb-"):
        part = kind[3:]
        base = part.split("-")[0]
        st = "hover" if part.endswith("hover") else "pressed" if part.endswith("pressed") else "normal"
        if base == "track":
            return ["-fill", "#eef0f3", "-stroke", "none", "-draw", f"rectangle 0,0 {w - 1},{h - 1}"]
        if base == "handle":
            fill = {"normal": "#c1c7cf", "hover": "#a9b1bb", "pressed": "#8c96a3"}[st]
            return ["-fill", fill, "-stroke", "none", "-draw", f"roundrectangle 2,1 {w - 3},{h - 2} 3,3"]
        back = {"normal": "#eef0f3", "hover": "#dde3ea", "pressed": "#c8d0da"}[st]
        return ["-fill", back, "-stroke", "none", "-draw", f"rectangle 0,0 {w - 1},{h - 1}"] + glyph(base, w, h, INK)
    if kind in ("check-on", "check-off", "check-partial"):
        ops = ["-fill", "white", "-stroke", "#7d8794", "-strokewidth", "1", "-draw", f"rectangle 0,0 {w - 1},{h - 1}"]
        if kind == "check-on":
            ops = ["-fill", BLUE, "-stroke", BLUE, "-draw", f"rectangle 0,0 {w - 1},{h - 1}"] + glyph("check", w, h, "white")
        elif kind == "check-partial":
            ops += ["-fill", BLUE, "-stroke", "none", "-draw", f"rectangle {w // 4},{h // 4} {w - 1 - w // 4},{h - 1 - h // 4}"]
        return ops
    if kind == "separator-v":
        return ["-fill", EDGE, "-stroke", "none", "-draw", f"rectangle 0,0 {max(0, w // 2 - 1)},{h - 1}"]
    if kind == "separator-h":
        return ["-fill", EDGE, "-stroke", "none", "-draw", f"rectangle 0,0 {w - 1},{h - 1}"]
    if kind == "ribbon":
        # White, so the toolbar's BMP glyphs (which have no transparency) sit on it cleanly.
        return ["-fill", "white", "-stroke", "none", "-draw", f"rectangle 0,0 {w - 1},{h - 1}",
                "-fill", EDGE, "-draw", f"rectangle 0,{h - 1} {w - 1},{h - 1}"]
    if kind == "blank":
        return ["-fill", "white", "-stroke", "none", "-draw", f"rectangle 0,0 {w - 1},{h - 1}"]
    if kind == "banner":
        pt = max(6, round(h * 0.45))
        return ["-fill", BLUE, "-stroke", "none", "-draw", f"roundrectangle 0,0 {h - 1},{h - 1} {h // 4},{h // 4}",
                "-fill", INK, "-font", BOLD, "-pointsize", str(pt), "-gravity", "west",
                "-annotate", f"+{round(h * 1.2)}+0", "Corvessa", "-gravity", "northwest"] + \
            glyph("check", h, h, "white")
    if kind == "about-panel":
        # The about box's side picture: a light panel with the information glyph.
        return ["-fill", "#e6eef8", "-stroke", "none", "-draw", f"rectangle 0,0 {w - 1},{h - 1}",
                "-fill", BLUE, "-draw", f"rectangle {w - max(1, round(w / 160))},0 {w - 1},{h - 1}"] + \
            glyph("info", w, round(h * 0.6), BLUE)
    if kind == "update-panel":
        # A dialog background: white, with a blue band down the left holding the update glyph.
        band = round(w * 0.27)
        return ["-fill", "white", "-stroke", "none", "-draw", f"rectangle 0,0 {w - 1},{h - 1}",
                "-fill", "#e6eef8", "-draw", f"rectangle 0,0 {band},{h - 1}",
                "-fill", BLUE, "-draw", f"rectangle {band},0 {band + max(1, round(w / 160))},{h - 1}"] + \
            glyph("update", band, round(h * 0.5), BLUE)
    if kind == "about-panel":
        # The about box's side picture: a light panel with the logo in its middle.
        s = round(min(w, h) * 0.8)
        x0, y0 = (w - s) // 2, (h - s) // 2
        return ["-fill", "#e6eef8", "-stroke", "none", "-draw", f"rectangle 0,0 {w - 1},{h - 1}",
                "-fill", BLUE, "-draw", f"roundrectangle {x0},{y0} {x0 + s - 1},{y0 + s - 1} {s // 5},{s // 5}"] + \
            glyph("check", w, h, "white")
    if kind == "logo":
        r = max(2, w // 5)
        return ["-fill", BLUE, "-stroke", "none", "-draw", f"roundrectangle 0,0 {w - 1},{h - 1} {r},{r}"] + \
            glyph("check", w, h, "white")
    colour = tint(BLUE, st) if st != "normal" else INK
    if kind in ("close", "minimize", "maximize", "menu", "help", "info", "update", "flag", "mark", "tool", "dot", "warning"):
        return glyph(kind, w, h, BLUE if kind in ("mark", "dot") else colour)
    if kind == "error":
        return glyph(kind, w, h, RED)
    if kind.startswith("arrow-"):
        return glyph(kind[6:], w, h, colour)
    if kind == "icon":
        return glyph("tool", w, h, colour)
    raise ValueError(f"{name}: unknown drawing {kind}")


def sizes(size, factors):
    if "/" in size:
        return [tuple(int(v) for v in s.split("x")) for s in size.split("/")]
    w, h = (int(v) for v in size.split("x"))
    return [(max(1, int(w * f)), max(1, int(h * f))) for f in factors]


def read_manifest(path):
    rows = []
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.reader(line for line in f if not line.startswith("#")):
            if row:
                rows.append(row)
    return rows


def plan(rows, tsdir=None):
    """{relative path: (kind, name, w, h, language)} and {program: [relative paths]}."""
    jobs, lists = {}, {p: [] for p in FOLDERS}
    catalogues = {}
    for name, programs, folders, size, kind in rows:
        lang = "EN"
        if kind.startswith("words:"):
            # A picture both programs show takes Brimlow's wording.
            lang = language_of(name)
            catalogue = "photo" if "brimlow" in programs.split() else "video"
            if (catalogue, lang) not in catalogues:
                catalogues[(catalogue, lang)] = catalogue_words(tsdir, catalogue, lang)
            english, _, st = kind[6:].partition("@")
            text = catalogues[(catalogue, lang)].get(english, english)
            kind = "words:" + text + ("@" + st if st else "")
        for program in programs.split():
            steps = FOLDERS[program]
            dims = sizes(size, [f for _, f in steps])
            for (folder, _), (w, h) in zip(steps, dims):
                for prefix in folders.split():
                    if prefix == "root":
                        continue
                    rel = {"scale": "", "korean": "Korean/"}[prefix] + folder + "/" + name
                    jobs[rel] = (kind, name, w, h, lang)
                    lists[program].append(rel)
            if "root" in folders.split():
                # The form's own picture, outside the scale folders, at the 96-DPI size.
                jobs[name] = (kind, name) + dims[0] + (lang,)
                lists[program].append(name)
    return jobs, lists


def render(outdir, rel, job):
    kind, name, w, h, lang = job
    target = os.path.join(outdir, "images", rel)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    is_bmp = name.lower().endswith(".bmp")
    background = "white" if is_bmp else "none"
    fmt = "BMP3:" if is_bmp else "PNG32:"
    cmd = ["-size", f"{w}x{h}", f"xc:{background}"] + drawing(kind, name, w, h, lang)
    if is_bmp:
        cmd += ["-alpha", "off", "-type", "TrueColor"]
    cmd += ["-strip", "-define", "png:exclude-chunks=date,time", fmt + target]
    convert(rel, cmd)


def write_qrc(path, files):
    with open(path, "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE RCC><RCC version="1.0">\n<qresource prefix="/">\n')
        for rel in sorted(set(files)):
            esc = rel.replace("&", "&amp;").replace("<", "&lt;")
            f.write(f'  <file alias="images/{esc}">images/{esc}</file>\n')
        f.write("</qresource>\n</RCC>\n")


def finish(draw_words, outdir, jobs):
    """Sets the words of the worded pictures and checks every picture."""
    lines = []
    for rel, (kind, _, w, h, lang) in sorted(jobs.items()):
        fields = [os.path.join("images", rel), str(w), str(h)]
        if kind.startswith("words:"):
            fields += [lang, kind[6:].partition("@")[0]]
        lines.append("\t".join(fields) + "\n")
    # The C library writes the message of a check that ends a process (a damaged heap, a
    # smashed stack) to the terminal, not to standard error, unless asked: the build must
    # see it, or a failure says nothing of its cause.
    env = dict(os.environ, LIBC_FATAL_STDERR_="1")
    done = subprocess.run([draw_words, outdir], input="".join(lines), capture_output=True, text=True, env=env)
    if done.returncode < 0:
        said = "\n".join(part for part in (done.stdout.strip(), done.stderr.strip()) if part)
        raise PictureError(f"{draw_words} was ended by {signal.Signals(-done.returncode).name}; it said:\n{said}")
    if done.returncode != 0:
        # It names each picture it could not finish on its output; Qt's own notes go to stderr.
        raise PictureError(done.stdout.strip() or f"{draw_words} failed ({done.returncode}): {done.stderr.strip()}")


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    manifest, outdir, draw_words = sys.argv[1:4]
    jobs, lists = plan(read_manifest(manifest), sys.argv[4] if len(sys.argv) == 5 else None)
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
            for fut in [pool.submit(render, outdir, rel, job) for rel, job in sorted(jobs.items())]:
                fut.result()
        finish(draw_words, outdir, jobs)
    except PictureError as e:
        sys.exit(f"Picture not drawn: {e}")
    for program, files in lists.items():
        write_qrc(os.path.join(outdir, f"{program}_images.qrc"), files)


if __name__ == "__main__":
    main()
