#!/usr/bin/env python3
"""Writes the user's guide as one HTML page from the README's user's part.

    readme_html.py README.md OUTDIR

The user's part is everything above the line "<!-- end of the user's guide -->";
a README without that line gives its opening section (up to the first "## "
heading). OUTDIR is made anew and gets README.HTM and the pictures the part
shows, under the same relative names as beside the README.
Needs python3-markdown (Debian).
"""
import html
import os
import re
import shutil
import sys

import markdown

END_MARK = "<!-- end of the user's guide -->"


def users_part(text):
    lines = text.splitlines()
    for i, line in enumerate(lines):
        if line.strip() == END_MARK:
            return "\n".join(lines[:i]) + "\n"
    part = []
    for line in lines:
        if line.startswith("## "):
            break
        part.append(line)
    return "\n".join(part) + "\n"


def pictures(part):
    # Local pictures only: ![alt](docs/x.png)
    found = []
    for target in re.findall(r"!\[[^\]]*\]\(([^)\s]+)\)", part):
        if "://" in target or target.startswith("/") or ".." in target.split("/"):
            continue
        if target not in found:
            found.append(target)
    return found


def main():
    readme, outdir = sys.argv[1:3]
    with open(readme, encoding="utf-8") as f:
        part = users_part(f.read())
    title_match = re.search(r"^# (.+)$", part, re.M)
    title = title_match.group(1).strip() if title_match else "Numivo"
    body = markdown.markdown(part, extensions=["tables", "fenced_code"], output_format="html")
    page = (
        "<!DOCTYPE html>\n"
        '<html lang="en">\n<head>\n<meta charset="utf-8">\n'
        f"<title>{html.escape(title)}</title>\n"
        "<style>body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em}"
        "img{max-width:100%}table{border-collapse:collapse}"
        "td,th{border:1px solid #ccc;padding:.3em;vertical-align:top}"
        "code,pre{background:#f4f4f4}</style>\n"
        f"</head>\n<body>\n{body}\n</body>\n</html>\n"
    )
    shutil.rmtree(outdir, ignore_errors=True)
    os.makedirs(outdir)
    with open(os.path.join(outdir, "README.HTM"), "w", encoding="utf-8") as f:
        f.write(page)
    top = os.path.dirname(os.path.abspath(readme))
    for picture in pictures(part):
        os.makedirs(os.path.join(outdir, os.path.dirname(picture)), exist_ok=True)
        shutil.copyfile(os.path.join(top, picture), os.path.join(outdir, picture))


if __name__ == "__main__":
    main()
