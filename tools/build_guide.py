#!/usr/bin/env python3
"""Turns a program's Markdown user guide into the HTML page installed beside it.

    build_guide.py INPUT.md OUTPUT.html TITLE

Headings take their ids from `{#id}` after the heading text (the attr_list extension);
the page must have an "advance-repair" section, which Learn More opens.
"""
import html
import os
import sys

import markdown

PAGE = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<style>
body {{ font-family: "DejaVu Sans", sans-serif; max-width: 46em; margin: 2em auto; padding: 0 1em;
        line-height: 1.5; color: #222; }}
h1, h2, h3 {{ color: #1d4f91; }}
code {{ background: #f2f2f2; padding: 0 .2em; }}
table {{ border-collapse: collapse; }}
th, td {{ border: 1px solid #ccc; padding: .2em .6em; text-align: left; }}
</style>
</head>
<body>
{body}
</body>
</html>
"""


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, target, title = sys.argv[1:]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    body = markdown.markdown(text, extensions=["attr_list", "tables"], output_format="html")
    if 'id="advance-repair"' not in body:
        sys.exit(f"{source}: no section with the id advance-repair")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    partial = target + ".part"
    with open(partial, "w", encoding="utf-8") as f:
        f.write(PAGE.format(title=html.escape(title), body=body))
    os.replace(partial, target)


if __name__ == "__main__":
    main()
