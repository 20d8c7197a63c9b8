#!/usr/bin/python3
"""packaging/readme_html.py: the guide holds the user's part of the README
and nothing below it, with the pictures it shows and no others."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "readme_html.py")

WITH_MARK = """# Numivo

Prints play money. ![window](docs/window.png)

## Printing

| a | b |
| --- | --- |
| 1 | 2 |

<!-- end of the user's guide -->

## Developing

Build with ![dev](docs/dev.png) cmake.
"""

WITHOUT_MARK = """# Numivo

Prints play money. ![window](docs/window.png) ![away](../secret.png) ![web](https://x.example/a.png)

## Developing

Build with cmake.
"""


class Guide(unittest.TestCase):
    def make(self, readme):
        top = tempfile.mkdtemp()
        os.makedirs(os.path.join(top, "docs"))
        for name in ("window.png", "dev.png"):
            with open(os.path.join(top, "docs", name), "wb") as f:
                f.write(b"\x89PNG")
        with open(os.path.join(top, "README.md"), "w", encoding="utf-8") as f:
            f.write(readme)
        out = os.path.join(top, "guide")
        subprocess.run([sys.executable, SCRIPT, os.path.join(top, "README.md"), out], check=True)
        with open(os.path.join(out, "README.HTM"), encoding="utf-8") as f:
            page = f.read()
        pictures = sorted(os.path.relpath(os.path.join(d, n), out)
                          for d, _, names in os.walk(out) for n in names if n != "README.HTM")
        return page, pictures

    def test_everything_above_the_mark(self):
        page, pictures = self.make(WITH_MARK)
        self.assertIn("<h2>Printing</h2>", page)
        self.assertIn("<table>", page)
        self.assertNotIn("Developing", page)
        self.assertNotIn("cmake", page)
        self.assertEqual(pictures, ["docs/window.png"])
        self.assertIn('<meta charset="utf-8">', page)

    def test_without_the_mark_the_opening_section(self):
        page, pictures = self.make(WITHOUT_MARK)
        self.assertIn("Prints play money.", page)
        self.assertNotIn("Developing", page)
        # Only pictures beside the README are shipped.
        self.assertEqual(pictures, ["docs/window.png"])


if __name__ == "__main__":
    unittest.main()
