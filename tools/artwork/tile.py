"""The main window's background tile: light-grey line drawings of note
details (numerals, arches, windows, bridges, the circle of stars) on dark
red, with darker red patches. Nothing crosses the tile's edges, so tiles
join without seams."""

import math
import random

from .shapes import pointed_arch, round_arch, segment_arch
from .svg import circle, document, ellipse, group, line, num, path, rect, star_points

W, H = 640, 480
GROUND = "rgb(146,0,14)"
PATCH = "rgb(146,0,0)"
INK = "rgb(225,225,225)"


def _ink(w=1.4):
    return dict(fill="none", stroke=INK, stroke_width=w, stroke_linejoin="round", stroke_linecap="round")


def _star_ring(cx, cy, r, sr):
    d = []
    for k in range(12):
        a = math.radians(k * 30 - 90)
        pts = star_points(cx + r * math.cos(a), cy + r * math.sin(a), sr)
        d.append("M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts) + "Z")
    return path(" ".join(d), **_ink(1.1))


def _window_round(x, y, w, h):
    return [path(round_arch(x, x + w, y + w / 2, y + h), **_ink()),
            path(round_arch(x + 5, x + w - 5, y + w / 2 + 3, y + h - 4), **_ink(0.9)),
            line(x + w / 2, y + 6, x + w / 2, y + h - 4, **_ink(0.9))]


def _window_gothic(x, y, w, h):
    m = x + w / 2
    return [path(pointed_arch(x, x + w, y + h * 0.4, y + h), **_ink()),
            path(pointed_arch(x + 4, m - 2, y + h * 0.55, y + h - 3), **_ink(0.9)),
            path(pointed_arch(m + 2, x + w - 4, y + h * 0.55, y + h - 3), **_ink(0.9)),
            circle(m, y + h * 0.33, w * 0.14, **_ink(0.9))]


def _gateway(x, y, w, h):
    return [path(f"M{num(x)},{num(y + h)} L{num(x)},{num(y + h * 0.25)} L{num(x + w / 2)},{num(y)} "
                 f"L{num(x + w)},{num(y + h * 0.25)} L{num(x + w)},{num(y + h)}", **_ink()),
            path(round_arch(x + w * 0.2, x + w * 0.8, y + h * 0.55, y + h), **_ink()),
            path(round_arch(x + w * 0.3, x + w * 0.7, y + h * 0.6, y + h), **_ink(0.9))]


def _bridge(x, y, w, h, kind):
    o = [line(x, y, x + w, y, **_ink()), line(x, y + 5, x + w, y + 5, **_ink(0.9))]
    n = 3 if kind == 0 else 1
    sw = w / n
    for i in range(n):
        xl, xr = x + i * sw + 6, x + (i + 1) * sw - 6
        if kind == 0:
            o.append(path(round_arch(xl, xr, y + h - (xr - xl) / 2, y + h), **_ink()))
        else:
            o.append(path(segment_arch(xl, xr, y + h * 0.6, y + h, h * 0.45), **_ink()))
    for k in range(3):
        o.append(path(f"M{num(x - 6)},{num(y + h + 6 + k * 5)} q10,-4 20,0 t20,0 t20,0 t20,0 t20,0 t20,0 "
                      f"t20,0", **_ink(0.8)))
    return o


def _cable_bridge(x, y, w, h):
    px = x + w * 0.4
    o = [line(x, y + h * 0.7, x + w, y + h * 0.7, **_ink(1.6)), line(px, y, px, y + h, **_ink(1.6))]
    for k in range(1, 6):
        o.append(line(px, y + k * 4, px - k * w * 0.075, y + h * 0.7, **_ink(0.8)))
        o.append(line(px, y + k * 4, px + k * w * 0.11, y + h * 0.7, **_ink(0.8)))
    return o


# Centre lines of the digits in a 60 x 100 box; drawn as a wide light stroke
# with a narrower ground-coloured stroke inside, they read as engraved
# outline numerals.
DIGITS = {
    "0": "M6,50 A24,44 0 1 1 54,50 A24,44 0 1 1 6,50 Z",
    "1": "M14,24 L34,6 L34,94",
    "2": "M8,28 C8,4 52,2 52,28 C52,50 10,66 8,94 L54,94",
    "5": "M50,6 L14,6 L10,46 C22,38 52,36 53,64 C54,92 20,100 6,84",
}


def outline_numeral(s, x, y, h):
    """The numeral s in outline, its box's top left at (x, y), h high."""
    k = h / 100.0
    parts = []
    for i, ch in enumerate(s):
        parts.append(f'<path d="{DIGITS[ch]}" transform="translate({i * 72},0)"/>')
    inner = "".join(parts)
    line_w = 1.3 / k
    outer = group(inner, fill="none", stroke=INK, stroke_width=num(16.0), stroke_linecap="round",
                  stroke_linejoin="round")
    hollow = group(inner, fill="none", stroke=GROUND, stroke_width=num(16.0 - 2 * line_w), stroke_linecap="round",
                   stroke_linejoin="round")
    return group([outer, hollow], transform=f"translate({num(x)},{num(y)}) scale({num(k)})")


def tile():
    rnd = random.Random(1999)
    body = [rect(0, 0, W, H, fill=GROUND)]
    for _ in range(16):
        cx, cy = rnd.uniform(60, W - 60), rnd.uniform(50, H - 50)
        rx, ry = rnd.uniform(25, 60), rnd.uniform(18, 45)
        body.append(ellipse(cx, cy, rx, ry, fill=PATCH))
    for _ in range(8):
        x, y = rnd.uniform(10, W - 120), rnd.uniform(10, H - 80)
        body.append(rect(x, y, rnd.uniform(40, 110), rnd.uniform(20, 60), rx=8, fill=PATCH))
    # numerals in outline, as engraved
    for s, x, y, size in (("5", 40, 40, 80), ("10", 410, 30, 62), ("20", 250, 250, 56), ("50", 520, 380, 52),
                          ("100", 36, 392, 50), ("200", 300, 24, 36), ("500", 430, 205, 44)):
        body.append(outline_numeral(s, x, y, size))
    body.append(_star_ring(172, 104, 40, 6))
    body.append(circle(172, 104, 52, **_ink(0.8)))
    body.append(_star_ring(560, 130, 30, 4.5))
    body.append(_star_ring(150, 320, 26, 4))
    body += _window_round(330, 140, 44, 80)
    body += _window_gothic(120, 180, 50, 90)
    body += _window_gothic(590, 300, 36, 70)
    body += _gateway(480, 300, 70, 80)
    body += _bridge(230, 380, 150, 40, 0)
    body += _bridge(440, 150, 120, 40, 1)
    body += _cable_bridge(30, 200, 70, 60)
    # a row of classical columns
    for k in range(4):
        body.append(rect(230 + k * 18, 160, 8, 70, **_ink(1)))
    body.append(path("M222,160 L228,140 L300,140 L306,160 Z", **_ink(1.1)))
    body.append(path("M222,140 L264,118 L306,140", **_ink(1.1)))
    return document(W, H, body, title="background")


def files():
    return {"tile.svg": tile()}
