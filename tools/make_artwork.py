#!/usr/bin/env python3
"""Writes every picture of the program into assets/ as SVG.

Run from anywhere:  python3 tools/make_artwork.py [output folder]
The output is committed; run this again after changing a drawing module.
Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artwork import coins, icons, notes, solid, tile  # noqa: E402


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "assets")
    os.makedirs(out_dir, exist_ok=True)
    written = 0
    for module in (notes, coins, tile, icons):
        for name, svg in module.files().items():
            if module in (notes, coins):
                # The printed pictures: see-through strokes, and strokes
                # of shapes with a see-through fill, would print as filled
                # outlines; blend the first into solid colours and draw the
                # second as shapes of their own. Side-by-side shapes of one
                # gradient become one shape (one gradient in the PDF).
                svg = solid.merge_gradient_runs(solid.split_translucent_fills(solid.solid_strokes(svg)))
            with open(os.path.join(out_dir, name), "w", encoding="utf-8", newline="\n") as f:
                f.write(svg)
            written += 1
    print(f"{written} pictures written to {os.path.normpath(out_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
