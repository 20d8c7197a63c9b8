"""The fourteen note faces: fronts with a window or gateway of the note's
age, backs with a bridge of the same age and a map of Europe."""

import math

from . import europe
from .shapes import (ellipse_arch, pointed_arch, pointed_top, round_arch, segment_arch, waves)
from .svg import (circle, document, ellipse, line, linear, mix, num, path, poly, radial, rect, star,
                  star_circle, text)

VALUES = [5, 10, 20, 50, 100, 200, 500]
FRONT_HEIGHTS = [181, 184, 189, 192, 195, 187, 178]
BACK_HEIGHTS = [180, 184, 188, 192, 194, 187, 179]
WIDTH = 350

EU_BLUE = "#003399"
EU_GOLD = "#FFCC00"
MARK_RED = "#D40000"
MARK_GREY = "#707070"
MARK_SMALL = "Kein Zahlungsmittel \u00b7 Not legal tender"


class Palette:
    def __init__(self, main, dark, light, pale, deep):
        self.main, self.dark, self.light, self.pale, self.deep = main, dark, light, pale, deep


PALETTES = {
    5: Palette("#7b8086", "#3b3f44", "#d5d8dc", "#eff0f1", "#5d6268"),
    10: Palette("#cc2f38", "#761219", "#f2c1bc", "#fbe8e5", "#a51f27"),
    20: Palette("#2a68b0", "#123a6b", "#c2d7ef", "#e7eff9", "#1d4f8c"),
    50: Palette("#ec7a14", "#8f420a", "#f8d1a9", "#fdeedd", "#c25f0b"),
    100: Palette("#35963f", "#185321", "#c4e5c2", "#e8f4e5", "#257230"),
    200: Palette("#c48d1e", "#6f4c0c", "#eed8a0", "#f9f0d6", "#9c6e14"),
    500: Palette("#87459c", "#481f5a", "#dcc2e6", "#f3e8f6", "#6a3180"),
}

AGES = {5: "classical", 10: "romanesque", 20: "gothic", 50: "renaissance", 100: "baroque and rococo",
        200: "iron and glass", 500: "modern"}


def _defs(p):
    return [
        linear("bg", [(0, p.pale), (0.42, p.light), (0.7, p.pale), (1, p.light)], x1=0, y1=0, x2=1, y2=0.35),
        linear("sky", [(0, p.main), (1, p.pale)]),
        linear("wall", [(0, p.pale), (1, p.light)]),
        linear("glass", [(0, "#ffffff"), (0.5, p.light), (1, p.main)], x1=0, y1=0, x2=1, y2=1),
        linear("water", [(0, p.light), (1, p.main)]),
        linear("stone", [(0, p.light), (1, mix(p.light, p.main, 0.45))]),
        linear("hole", [(0, p.pale), (1, mix(p.pale, p.light, 0.6))]),
        radial("rosette", [(0, p.pale), (0.7, p.light), (1, p.main)]),
    ]


def _background(h, p):
    out = [rect(0, 0, WIDTH, h, fill="url(#bg)")]
    # Fine engraved waves give the paper its printed-note feel.
    for i in range(9):
        yy = h * 0.62 + i * 5.5
        out.append(path(waves(4, yy, WIDTH - 8, 2.2 + (i % 3), 38 + i * 3), fill="none", stroke=p.main,
                        stroke_width=0.45, stroke_opacity=0.35))
    out.append(rect(2.5, 2.5, WIDTH - 5, h - 5, rx=7, fill="none", stroke=p.dark, stroke_width=1.2))
    out.append(rect(5.5, 5.5, WIDTH - 11, h - 11, rx=5, fill="none", stroke=p.main, stroke_width=0.5))
    return out


MARK_BAND = "#FFFAEB"


def _mark(x, y, w, big, small, grey):
    """The play-money mark: two bold red lines and a small grey line on an
    ivory band with a red edge, so that the red reads on every note's colour
    (the 10 euro is red itself). Ivory rather than paper white, so the band
    reads as part of the note and not as a hole in it. (x, y) is the band's top left corner, w its
    width; returns the elements and the band's height."""
    pad = 4.0
    base1 = y + pad + big * 0.76
    base2 = base1 + small * 1.12
    base3 = base2 + grey * 1.7
    h = base3 + grey * 0.35 + pad - y
    return [
        rect(x, y, w, h, rx=3, fill=MARK_BAND, stroke=MARK_RED, stroke_width=1.0),
        text(x + w / 2, base1, "Spielgeld", big, anchor="middle", weight="bold", fill=MARK_RED),
        text(x + w / 2, base2, "For Playing", small, anchor="middle", weight="bold", fill=MARK_RED),
        text(x + w / 2, base3, MARK_SMALL, grey, anchor="middle", fill=MARK_GREY),
    ], h


def _numeral(x, y, value, size, p, anchor="end"):
    s = str(value)
    halo = text(x, y, s, size, anchor=anchor, weight="bold", fill=p.pale, stroke=p.pale, stroke_width=size * 0.09,
                stroke_linejoin="round")
    body = text(x, y, s, size, anchor=anchor, weight="bold", fill=p.main, stroke=p.dark, stroke_width=size * 0.018)
    return [halo, body]


# ---------------------------------------------------------------- gateways

def _stroke(p, w=0.8):
    return dict(stroke=p.dark, stroke_width=w, stroke_linejoin="round")


def gate_classical(x, y, w, h, p):
    o = []
    base = y + h
    # steps
    for i in range(3):
        sh = h * 0.035
        inset = i * w * 0.03
        o.append(rect(x + inset, base - (i + 1) * sh, w - 2 * inset, sh, fill="url(#wall)", **_stroke(p, 0.6)))
    top_steps = base - 3 * h * 0.035
    ent_top, ent_bot = y + h * 0.27, y + h * 0.36
    # cella wall with the doorway
    o.append(rect(x + w * 0.12, ent_bot, w * 0.76, top_steps - ent_bot, fill=p.light, **_stroke(p, 0.5)))
    o.append(rect(x + w * 0.38, ent_bot + h * 0.12, w * 0.24, top_steps - ent_bot - h * 0.12, fill="url(#sky)",
                  **_stroke(p, 0.7)))
    # columns
    n = 4
    cw = w * 0.1
    span = w * 0.84
    for i in range(n):
        cx = x + w * 0.08 + cw / 2 + i * (span - cw) / (n - 1)
        o.append(rect(cx - cw / 2, ent_bot + h * 0.03, cw, top_steps - ent_bot - h * 0.03, fill="url(#wall)",
                      **_stroke(p, 0.6)))
        for f in (-0.25, 0, 0.25):
            o.append(line(cx + f * cw, ent_bot + h * 0.05, cx + f * cw, top_steps - 2, stroke=p.main,
                          stroke_width=0.4))
        o.append(rect(cx - cw * 0.75, ent_bot, cw * 1.5, h * 0.03, fill=p.light, **_stroke(p, 0.6)))
        o.append(rect(cx - cw * 0.65, top_steps - h * 0.02, cw * 1.3, h * 0.02, fill=p.light, **_stroke(p, 0.5)))
    # entablature and pediment
    o.append(rect(x + w * 0.03, ent_top, w * 0.94, ent_bot - ent_top, fill="url(#wall)", **_stroke(p, 0.7)))
    o.append(line(x + w * 0.03, (ent_top + ent_bot) / 2, x + w * 0.97, (ent_top + ent_bot) / 2, stroke=p.main,
                  stroke_width=0.5))
    for i in range(12):
        tx = x + w * 0.06 + i * w * 0.08
        o.append(rect(tx, ent_top + 1.2, w * 0.025, (ent_bot - ent_top) / 2 - 2, fill=p.main))
    o.append(poly([(x, ent_top), (x + w / 2, y + h * 0.08), (x + w, ent_top)], fill="url(#wall)", **_stroke(p, 0.8)))
    o.append(poly([(x + w * 0.12, ent_top - 2.5), (x + w / 2, y + h * 0.125), (x + w * 0.88, ent_top - 2.5)],
                  fill=p.light, stroke=p.main, stroke_width=0.5))
    o.append(circle(x + w / 2, y + h * 0.2, w * 0.045, fill=p.main))
    return o


def gate_romanesque(x, y, w, h, p):
    o = []
    base = y + h
    o.append(poly([(x, base), (x, y + h * 0.16), (x + w / 2, y + h * 0.02), (x + w, y + h * 0.16), (x + w, base)],
                  fill="url(#wall)", **_stroke(p, 0.8)))
    # stone courses
    for i in range(1, 12):
        yy = y + h * 0.16 + i * h * 0.07
        o.append(line(x + 1, yy, x + w - 1, yy, stroke=p.main, stroke_width=0.35, stroke_opacity=0.6))
    # small twin window in the gable
    cx = x + w / 2
    for dx in (-1, 1):
        xl = cx + dx * w * 0.09 - w * 0.06
        o.append(path(round_arch(xl, xl + w * 0.12, y + h * 0.17, y + h * 0.27), fill=p.main, **_stroke(p, 0.6)))
    o.append(rect(cx - w * 0.012, y + h * 0.17, w * 0.024, h * 0.1, fill=p.light))
    # portal: three receding round arches
    rings = [(0.86, "url(#wall)"), (0.7, p.light), (0.54, p.pale), (0.4, "url(#sky)")]
    for k, fill in rings:
        half = w * k / 2
        ys = y + h * 0.62 - (0.86 - k) * h * 0.05
        o.append(path(round_arch(cx - half, cx + half, ys, base), fill=fill, **_stroke(p, 0.7)))
    # tympanum cross and door leaves
    half = w * 0.2
    ys = y + h * 0.62 - 0.46 * h * 0.05
    o.append(line(cx - half, ys, cx + half, ys, **_stroke(p, 0.9)))
    o.append(line(cx, ys, cx, base, **_stroke(p, 0.7)))
    o.append(circle(cx, ys - half * 0.45, half * 0.25, fill="none", **_stroke(p, 0.6)))
    # capitals
    for k in (0.86, 0.7, 0.54):
        for dx in (-1, 1):
            o.append(rect(cx + dx * w * k / 2 - 2.5, y + h * 0.62 - (0.86 - k) * h * 0.05 - 1, 5, 3, fill=p.main))
    return o


def gate_gothic(x, y, w, h, p):
    o = []
    base = y + h
    cx = x + w / 2
    o.append(rect(x, y + h * 0.2, w, h * 0.8, fill="url(#wall)", **_stroke(p, 0.8)))
    # gable with crockets and a finial
    gt = y + h * 0.0
    o.append(poly([(x + w * 0.02, y + h * 0.36), (cx, gt + 4), (x + w * 0.98, y + h * 0.36)], fill=p.light,
                  **_stroke(p, 0.8)))
    for i in range(1, 6):
        t = i / 6
        for s in (-1, 1):
            px = cx + s * (w * 0.48) * (1 - t)
            py = gt + 4 + (y + h * 0.36 - gt - 4) * (1 - t)
            o.append(circle(px, py - 1.5, 1.6, fill=p.main))
    o.append(star(cx, gt + 3.5, 3.5, fill=p.main))
    # pinnacles
    for px in (x + w * 0.04, x + w * 0.96):
        o.append(rect(px - 3, y + h * 0.22, 6, h * 0.78, fill=p.light, **_stroke(p, 0.6)))
        o.append(poly([(px - 3.5, y + h * 0.22), (px, y + h * 0.1), (px + 3.5, y + h * 0.22)], fill=p.main))
    # the window: outer arch, two lancets, a rose
    xl, xr = x + w * 0.16, x + w * 0.84
    ys = y + h * 0.52
    o.append(path(pointed_arch(xl - 3, xr + 3, ys, base - h * 0.04), fill=p.light, **_stroke(p, 0.8)))
    o.append(path(pointed_arch(xl, xr, ys, base - h * 0.04), fill="url(#glass)", **_stroke(p, 0.8)))
    mid = (xl + xr) / 2
    for a, b in ((xl + 3, mid - 2), (mid + 2, xr - 3)):
        o.append(path(pointed_arch(a, b, ys + h * 0.06, base - h * 0.04), fill="url(#sky)", **_stroke(p, 0.8)))
        o.append(line((a + b) / 2, ys + h * 0.03, (a + b) / 2, base - h * 0.04, stroke=p.dark, stroke_width=0.5))
        for k in range(1, 5):
            yy = ys + h * 0.06 + k * h * 0.07
            o.append(line(a, yy, b, yy, stroke=p.dark, stroke_width=0.35))
    top = pointed_top(xl, xr, ys)
    rr = (xr - xl) * 0.2
    ry = top + (ys - top) * 0.55
    o.append(circle(mid, ry, rr, fill=p.pale, **_stroke(p, 0.8)))
    for k in range(4):
        a = math.radians(45 + 90 * k)
        o.append(circle(mid + rr * 0.42 * math.cos(a), ry + rr * 0.42 * math.sin(a), rr * 0.38, fill=p.main,
                        stroke=p.dark, stroke_width=0.4))
    o.append(circle(mid, ry, rr * 0.18, fill=p.dark))
    o.append(rect(x - 1, base - h * 0.04, w + 2, h * 0.04, fill=p.light, **_stroke(p, 0.6)))
    return o


def gate_renaissance(x, y, w, h, p):
    o = []
    base = y + h
    cx = x + w / 2
    o.append(rect(x, y + h * 0.12, w, h * 0.88, fill="url(#wall)", **_stroke(p, 0.8)))
    for i in range(1, 14):
        yy = y + h * 0.12 + i * h * 0.062
        o.append(line(x + 1, yy, x + w - 1, yy, stroke=p.main, stroke_width=0.3, stroke_opacity=0.5))
    # cornice
    o.append(rect(x - 3, y + h * 0.08, w + 6, h * 0.05, fill=p.light, **_stroke(p, 0.7)))
    # the window with pilasters and a triangular pediment
    wl, wr = x + w * 0.25, x + w * 0.75
    wt, wb = y + h * 0.3, y + h * 0.52
    o.append(poly([(wl - 7, wt - 4), (cx, y + h * 0.17), (wr + 7, wt - 4)], fill=p.light, **_stroke(p, 0.8)))
    o.append(rect(wl - 8, wt - 5, (wr - wl) + 16, 4, fill=p.light, **_stroke(p, 0.6)))
    for px in (wl - 6, wr + 1):
        o.append(rect(px, wt - 1, 5, wb - wt + 3, fill=p.light, **_stroke(p, 0.6)))
    o.append(rect(wl, wt, wr - wl, wb - wt, fill="url(#glass)", **_stroke(p, 0.8)))
    o.append(line(cx, wt, cx, wb, **_stroke(p, 0.8)))
    o.append(line(wl, (wt + wb) / 2 - 4, wr, (wt + wb) / 2 - 4, **_stroke(p, 0.8)))
    o.append(rect(wl - 8, wb + 1, (wr - wl) + 16, 4, fill=p.light, **_stroke(p, 0.6)))
    # round-arched portal with pilasters, keystone and a balustrade base
    pl, pr = x + w * 0.22, x + w * 0.78
    ps = y + h * 0.74
    o.append(rect(pl - 8, y + h * 0.6, 7, base - y - h * 0.6, fill=p.light, **_stroke(p, 0.6)))
    o.append(rect(pr + 1, y + h * 0.6, 7, base - y - h * 0.6, fill=p.light, **_stroke(p, 0.6)))
    o.append(rect(pl - 10, y + h * 0.58, (pr - pl) + 20, 4, fill=p.light, **_stroke(p, 0.6)))
    o.append(path(round_arch(pl, pr, ps, base), fill="url(#sky)", **_stroke(p, 0.8)))
    r = (pr - pl) / 2
    for k in range(9):
        a = math.radians(180 + k * 22.5)
        o.append(line(cx + r * math.cos(a), ps + r * math.sin(a), cx + (r + 5) * math.cos(a),
                      ps + (r + 5) * math.sin(a), stroke=p.dark, stroke_width=0.6))
    o.append(poly([(cx - 4, ps - r - 6), (cx + 4, ps - r - 6), (cx + 3, ps - r + 2), (cx - 3, ps - r + 2)],
                  fill=p.main, **_stroke(p, 0.5)))
    o.append(line(cx, ps, cx, base, **_stroke(p, 0.7)))
    return o


def gate_baroque(x, y, w, h, p):
    o = []
    base = y + h
    cx = x + w / 2
    # a facade whose top swings in concave and convex curves
    o.append(path(f"M{num(x)},{num(base)} L{num(x)},{num(y + h * 0.42)} "
                  f"C{num(x)},{num(y + h * 0.28)} {num(x + w * 0.25)},{num(y + h * 0.3)} {num(x + w * 0.3)},"
                  f"{num(y + h * 0.18)} C{num(x + w * 0.36)},{num(y + h * 0.06)} {num(x + w * 0.64)},"
                  f"{num(y + h * 0.06)} {num(x + w * 0.7)},{num(y + h * 0.18)} C{num(x + w * 0.75)},"
                  f"{num(y + h * 0.3)} {num(x + w)},{num(y + h * 0.28)} {num(x + w)},{num(y + h * 0.42)} "
                  f"L{num(x + w)},{num(base)} Z", fill="url(#wall)", **_stroke(p, 0.9)))
    # scroll ends of the gable
    for s_ in (-1, 1):
        ex = cx + s_ * w * 0.5
        o.append(path(f"M{num(ex)},{num(y + h * 0.42)} q{num(-s_ * 6)},-2 {num(-s_ * 5)},-8 "
                      f"q{num(s_ * 2)},-3 {num(s_ * 4)},0", fill="none", stroke=p.dark, stroke_width=1.2))
    # shell crest
    sx, sy = cx, y + h * 0.075
    for k in range(7):
        a_ = math.radians(200 + k * 23.3)
        o.append(line(sx, sy + 9, sx + 10 * math.cos(a_), sy + 9 + 10 * math.sin(a_), stroke=p.dark,
                      stroke_width=0.7))
    o.append(path(f"M{num(sx - 10)},{num(sy + 8)} A10,10 0 0 1 {num(sx + 10)},{num(sy + 8)} Z", fill="none",
                  **_stroke(p, 0.8)))
    # the oval window in a cartouche
    oy = y + h * 0.28
    o.append(ellipse(cx, oy, w * 0.17, h * 0.075, fill=p.light, **_stroke(p, 0.9)))
    o.append(ellipse(cx, oy, w * 0.12, h * 0.052, fill="url(#glass)", **_stroke(p, 0.6)))
    for ang in (0, 90, 180, 270):
        px = cx + w * 0.17 * math.cos(math.radians(ang))
        py = oy + h * 0.075 * math.sin(math.radians(ang))
        o.append(rect(px - 2.2, py - 2.2, 4.4, 4.4, fill=p.main, stroke=p.dark, stroke_width=0.4,
                      transform=f"rotate(45,{num(px)},{num(py)})"))
    # cornice
    cy_ = y + h * 0.4
    o.append(rect(x - 2, cy_, w + 4, 4, fill=p.light, **_stroke(p, 0.7)))
    # paired pilasters
    for px in (x + 3, x + w * 0.13, x + w * 0.87 - 6, x + w - 9):
        o.append(rect(px, cy_ + 4, 6, base - cy_ - 4, fill=p.light, **_stroke(p, 0.5)))
        o.append(rect(px - 1, cy_ + 4, 8, 3, fill=p.main, stroke=p.dark, stroke_width=0.4))
    # the doorway: curved head, broken segmental pediment with an urn
    dl, dr = x + w * 0.3, x + w * 0.7
    ds = y + h * 0.68
    o.append(path(ellipse_arch(dl, dr, ds, base, h * 0.07), fill="url(#sky)", **_stroke(p, 0.9)))
    o.append(line(cx, ds - h * 0.06, cx, base, **_stroke(p, 0.7)))
    for s_ in (-1, 1):
        o.append(rect(cx + s_ * w * 0.1 - 4, ds + h * 0.04, 8, h * 0.1, fill="none", stroke=p.dark,
                      stroke_width=0.5, rx=2))
    py = ds - h * 0.1
    for s_ in (-1, 1):
        x0 = cx + s_ * w * 0.28
        x1 = cx + s_ * w * 0.08
        o.append(path(f"M{num(x0)},{num(py + 7)} Q{num(cx + s_ * w * 0.24)},{num(py - 5)} {num(x1)},{num(py - 6)}",
                      fill="none", stroke=p.dark, stroke_width=2.4, stroke_linecap="round"))
        o.append(path(f"M{num(x0)},{num(py + 7)} q{num(-s_ * 4)},3 {num(-s_ * 1)},6 q{num(s_ * 3)},1 {num(s_ * 3)},-3",
                      fill="none", stroke=p.dark, stroke_width=1.0))
    o.append(path(f"M{num(cx - 3)},{num(py)} Q{num(cx - 6)},{num(py - 7)} {num(cx)},{num(py - 10)} "
                  f"Q{num(cx + 6)},{num(py - 7)} {num(cx + 3)},{num(py)} Z", fill=p.main, **_stroke(p, 0.5)))
    o.append(rect(cx - 4, py, 8, 2.5, fill=p.dark))
    return o


def gate_iron(x, y, w, h, p):
    o = []
    base = y + h
    cx = x + w / 2
    r = w * 0.48
    ys = y + h * 0.44
    # the glazed front: a half-round vault over a glass wall
    o.append(path(round_arch(cx - r, cx + r, ys, base), fill="url(#glass)", **_stroke(p, 1.2)))
    for k in range(1, 12):
        a = math.radians(180 + k * 15)
        o.append(line(cx, ys, cx + r * math.cos(a), ys + r * math.sin(a), stroke=p.dark, stroke_width=0.5))
    for rr in (r * 0.35, r * 0.68):
        o.append(path(f"M{num(cx - rr)},{num(ys)} A{num(rr)},{num(rr)} 0 0 1 {num(cx + rr)},{num(ys)}", fill="none",
                      stroke=p.dark, stroke_width=0.6))
    o.append(circle(cx, ys, r * 0.12, fill=p.light, **_stroke(p, 0.6)))
    o.append(line(cx - r, ys, cx + r, ys, **_stroke(p, 1.4)))
    # glass wall: slim iron mullions and transoms
    for k in range(1, 8):
        xx = cx - r + k * 2 * r / 8
        o.append(line(xx, ys, xx, base, stroke=p.dark, stroke_width=0.6))
    for k in range(1, 6):
        yy = ys + k * (base - ys) / 6
        o.append(line(cx - r, yy, cx + r, yy, stroke=p.dark, stroke_width=0.4))
    # cast-iron columns and the entrance
    for xx in (cx - r, cx + r):
        o.append(rect(xx - 2.5, ys - 2, 5, base - ys + 2, fill=p.deep, stroke=p.dark, stroke_width=0.5))
    o.append(path(round_arch(cx - w * 0.12, cx + w * 0.12, base - h * 0.16, base), fill=p.main, **_stroke(p, 0.8)))
    # the clock in the keystone of the vault
    o.append(circle(cx, ys - r - 4, 7, fill=p.pale, **_stroke(p, 0.9)))
    o.append(line(cx, ys - r - 4, cx, ys - r - 9, stroke=p.dark, stroke_width=0.8))
    o.append(line(cx, ys - r - 4, cx + 3.5, ys - r - 2.5, stroke=p.dark, stroke_width=0.8))
    return o


def gate_modern(x, y, w, h, p):
    o = []
    base = y + h
    # two glass towers, the front one with a slanted roof
    bx, bw = x + w * 0.04, w * 0.45
    o.append(rect(bx, y + h * 0.18, bw, h * 0.82, fill=p.light, **_stroke(p, 0.8)))
    for k in range(1, 16):
        yy = y + h * 0.18 + k * h * 0.82 / 16
        o.append(line(bx, yy, bx + bw, yy, stroke=p.dark, stroke_width=0.35))
    for k in range(1, 5):
        xx = bx + k * bw / 5
        o.append(line(xx, y + h * 0.18, xx, base, stroke=p.dark, stroke_width=0.35))
    fx, fw = x + w * 0.36, w * 0.6
    o.append(poly([(fx, base), (fx, y + h * 0.12), (fx + fw, y + h * 0.01), (fx + fw, base)], fill="url(#glass)",
                  **_stroke(p, 1.0)))
    for k in range(1, 22):
        yy = y + h * 0.12 + k * (h * 0.88) / 22
        o.append(line(fx, yy, fx + fw, yy, stroke=p.dark, stroke_width=0.4))
    for k in range(1, 6):
        xx = fx + k * fw / 6
        top = y + h * 0.12 - (h * 0.11) * k / 6
        o.append(line(xx, top, xx, base, stroke=p.dark, stroke_width=0.5))
    # a bright reflection across the glass
    o.append(poly([(fx + fw * 0.15, base), (fx + fw * 0.55, y + h * 0.2), (fx + fw * 0.75, y + h * 0.2),
                   (fx + fw * 0.35, base)], fill="#ffffff", fill_opacity=0.35))
    # entrance canopy
    o.append(rect(fx - w * 0.06, base - h * 0.1, fw * 0.7, 3, fill=p.dark))
    o.append(rect(fx + fw * 0.1, base - h * 0.1 + 3, fw * 0.4, h * 0.1 - 3, fill=p.main, stroke=p.dark,
                  stroke_width=0.5))
    return o


GATES = {5: gate_classical, 10: gate_romanesque, 20: gate_gothic, 50: gate_renaissance, 100: gate_baroque,
         200: gate_iron, 500: gate_modern}


# ----------------------------------------------------------------- bridges

def _water(x, y, w, h, p):
    o = [rect(x, y, w, h, fill="url(#water)", stroke="none")]
    for k in range(3):
        o.append(path(waves(x + 2, y + 3 + k * h / 3.2, w - 4, 1.0, 14 + 3 * k), fill="none", stroke=p.pale,
                      stroke_width=0.6))
    return o


def bridge_classical(x, y, w, h, p):
    """A Roman aqueduct bridge: three big arches, six small ones above."""
    o = []
    wy = y + h * 0.8
    o += _water(x, wy, w, h - h * 0.8, p)
    t1, t2 = y + h * 0.38, y + h * 0.12
    o.append(rect(x, t1, w, wy - t1, fill="url(#stone)", **_stroke(p, 0.8)))
    n = 3
    sw = w / n
    for i in range(n):
        xl = x + i * sw + sw * 0.12
        xr = x + (i + 1) * sw - sw * 0.12
        o.append(path(round_arch(xl, xr, t1 + h * 0.08 + (xr - xl) / 2, wy + 1), fill="url(#hole)", **_stroke(p, 0.7)))
    o.append(rect(x, t2, w, t1 - t2, fill="url(#stone)", **_stroke(p, 0.8)))
    n = 7
    sw = w / n
    for i in range(n):
        xl = x + i * sw + sw * 0.16
        xr = x + (i + 1) * sw - sw * 0.16
        o.append(path(round_arch(xl, xr, t2 + (xr - xl) / 2 + 3, t1 - 1), fill="url(#hole)", **_stroke(p, 0.6)))
    o.append(rect(x - 2, t2 - 4, w + 4, 4, fill=p.light, **_stroke(p, 0.6)))
    o.append(rect(x - 1, t1 - 2, w + 2, 3, fill=p.light, **_stroke(p, 0.5)))
    return o


def bridge_romanesque(x, y, w, h, p):
    """A stone bridge with round arches, heavy piers and cutwaters, rising to its middle."""
    o = []
    wy = y + h * 0.8
    o += _water(x, wy, w, h - h * 0.8, p)
    deck_end, deck_mid = y + h * 0.48, y + h * 0.28
    o.append(path(f"M{num(x)},{num(wy)} L{num(x)},{num(deck_end)} Q{num(x + w / 2)},{num(deck_mid - h * 0.2)} "
                  f"{num(x + w)},{num(deck_end)} L{num(x + w)},{num(wy)} Z", fill="url(#stone)", **_stroke(p, 0.8)))
    spans = [0.2, 0.3, 0.3, 0.2]
    pos = x
    for i, s in enumerate(spans):
        sw = w * s
        xl, xr = pos + sw * 0.14, pos + sw * 0.86
        rise = (xr - xl) / 2
        ys = wy - (h * 0.12 if i in (1, 2) else h * 0.05)
        o.append(path(round_arch(xl, xr, ys, wy + 1), fill="url(#hole)", **_stroke(p, 0.7)))
        o.append(path(f"M{num(xl - 4)},{num(ys)} A{num(rise + 4)},{num(rise + 4)} 0 0 1 {num(xr + 4)},{num(ys)}",
                      fill="none", stroke=p.dark, stroke_width=0.6))
        for k in range(1, 8):
            a = math.radians(180 + k * 22.5)
            o.append(line((xl + xr) / 2 + rise * math.cos(a), ys + rise * math.sin(a),
                          (xl + xr) / 2 + (rise + 4) * math.cos(a), ys + (rise + 4) * math.sin(a), stroke=p.dark,
                          stroke_width=0.4))
        pos += sw
    o.append(path(f"M{num(x)},{num(deck_end - 5)} Q{num(x + w / 2)},{num(deck_mid - h * 0.2 - 5)} "
                  f"{num(x + w)},{num(deck_end - 5)}", fill="none", stroke=p.dark, stroke_width=2))
    return o


def bridge_gothic(x, y, w, h, p):
    """A bridge of pointed arches with a gate tower at its end."""
    o = []
    wy = y + h * 0.8
    o += _water(x, wy, w, h - h * 0.8, p)
    deck = y + h * 0.46
    bx = x + w * 0.2
    bw = w * 0.8
    o.append(rect(bx, deck, bw, wy - deck, fill="url(#stone)", **_stroke(p, 0.8)))
    n = 4
    sw = bw / n
    for i in range(n):
        xl, xr = bx + i * sw + sw * 0.15, bx + (i + 1) * sw - sw * 0.15
        o.append(path(pointed_arch(xl, xr, wy - h * 0.12, wy + 1), fill="url(#hole)", **_stroke(p, 0.7)))
        if i > 0:
            px = bx + i * sw
            o.append(poly([(px - sw * 0.15, deck), (px, deck - 8), (px + sw * 0.15, deck)], fill=p.light,
                          **_stroke(p, 0.5)))
    for k in range(12):
        o.append(rect(bx + k * bw / 12 + 1, deck - 4, bw / 24, 4, fill=p.light, **_stroke(p, 0.4)))
    # the gate tower
    tx, tw = x + w * 0.02, w * 0.2
    ty = y + h * 0.12
    o.append(rect(tx, ty, tw, wy - ty, fill="url(#stone)", **_stroke(p, 0.8)))
    o.append(poly([(tx - 2, ty), (tx + tw / 2, y - h * 0.02), (tx + tw + 2, ty)], fill=p.main, **_stroke(p, 0.8)))
    o.append(path(pointed_arch(tx + tw * 0.22, tx + tw * 0.78, wy - h * 0.2, wy), fill="url(#hole)", **_stroke(p, 0.7)))
    o.append(path(pointed_arch(tx + tw * 0.35, tx + tw * 0.65, ty + h * 0.14, ty + h * 0.24), fill=p.dark))
    return o


def bridge_renaissance(x, y, w, h, p):
    """One wide flat arch carrying two arcades of shops and a roofed centre portico."""
    o = []
    wy = y + h * 0.8
    o += _water(x, wy, w, h - h * 0.8, p)
    deck = y + h * 0.5
    rise = 16

    def deck_y(px):
        t = (px - x) / w
        return (1 - t) ** 2 * (deck + 6) + 2 * t * (1 - t) * (deck - rise) + t * t * (deck + 6)

    o.append(path(f"M{num(x)},{num(wy)} L{num(x)},{num(deck + 6)} Q{num(x + w / 2)},{num(deck - rise)} "
                  f"{num(x + w)},{num(deck + 6)} L{num(x + w)},{num(wy)} Z", fill="url(#stone)", **_stroke(p, 0.8)))
    o.append(path(segment_arch(x + w * 0.08, x + w * 0.92, wy - h * 0.02, wy + 1, h * 0.26), fill="url(#hole)",
                  **_stroke(p, 0.9)))
    cx = x + w / 2
    ah = 15
    for s_ in (-1, 1):
        x_in, x_out = cx + s_ * w * 0.075, cx + s_ * w * 0.42
        xs = [x_in + (x_out - x_in) * k / 10 for k in range(11)]
        base_pts = [(px, deck_y(px) - 1) for px in xs]
        top_pts = [(px, by - ah) for px, by in base_pts]
        o.append(poly(base_pts + list(reversed(top_pts)), fill="url(#stone)", **_stroke(p, 0.6)))
        o.append(poly([(a_[0], a_[1] - 3) for a_ in top_pts] + list(reversed(top_pts)), fill=p.main,
                      stroke=p.dark, stroke_width=0.5))
        for k in range(5):
            ax = x_in + (x_out - x_in) * (k + 0.5) / 5
            by = deck_y(ax) - 1
            o.append(path(round_arch(ax - 3.2, ax + 3.2, by - ah + 8, by), fill="url(#hole)", stroke=p.dark,
                          stroke_width=0.5))
    # the centre portico with a pediment
    py = deck - rise / 2
    o.append(rect(cx - w * 0.075, py - 26, w * 0.15, 26, fill="url(#stone)", **_stroke(p, 0.7)))
    o.append(path(round_arch(cx - w * 0.045, cx + w * 0.045, py - 14, py), fill=p.dark))
    o.append(poly([(cx - w * 0.095, py - 26), (cx, py - 38), (cx + w * 0.095, py - 26)], fill=p.main,
                  **_stroke(p, 0.7)))
    return o


def bridge_baroque(x, y, w, h, p):
    """Three elliptical arches, a balustrade and statues on the piers."""
    o = []
    wy = y + h * 0.8
    o += _water(x, wy, w, h - h * 0.8, p)
    deck = y + h * 0.42
    o.append(rect(x, deck, w, wy - deck, fill="url(#stone)", **_stroke(p, 0.8)))
    n = 3
    sw = w / n
    for i in range(n):
        xl, xr = x + i * sw + sw * 0.1, x + (i + 1) * sw - sw * 0.1
        o.append(path(ellipse_arch(xl, xr, wy - h * 0.1, wy + 1, h * 0.2), fill="url(#hole)", **_stroke(p, 0.8)))
        o.append(poly([((xl + xr) / 2 - 3, wy - h * 0.3 - 3), ((xl + xr) / 2 + 3, wy - h * 0.3 - 3),
                       ((xl + xr) / 2 + 2, wy - h * 0.3 + 3), ((xl + xr) / 2 - 2, wy - h * 0.3 + 3)], fill=p.main))
    # balustrade
    o.append(rect(x, deck - 9, w, 2, fill=p.light, **_stroke(p, 0.5)))
    for k in range(29):
        bx = x + 2 + k * (w - 4) / 28
        o.append(path(f"M{num(bx - 1)},{num(deck)} Q{num(bx - 2.2)},{num(deck - 4)} {num(bx)},{num(deck - 7)} "
                      f"Q{num(bx + 2.2)},{num(deck - 4)} {num(bx + 1)},{num(deck)} Z", fill=p.light, stroke=p.dark,
                      stroke_width=0.3))
    # statues above the piers
    for i in range(n + 1):
        px = x + i * sw
        px = min(max(px, x + 5), x + w - 5)
        o.append(rect(px - 4, deck - 16, 8, 16, fill=p.light, **_stroke(p, 0.6)))
        o.append(path(f"M{num(px - 3)},{num(deck - 16)} L{num(px - 2)},{num(deck - 28)} Q{num(px)},{num(deck - 31)} "
                      f"{num(px + 2)},{num(deck - 28)} L{num(px + 3)},{num(deck - 16)} Z", fill=p.main,
                      **_stroke(p, 0.4)))
        o.append(circle(px, deck - 31, 2.5, fill=p.main, **_stroke(p, 0.4)))
    o.append(rect(x - 1, deck - 1, w + 2, 3, fill=p.light, **_stroke(p, 0.6)))
    return o


def bridge_iron(x, y, w, h, p):
    """A riveted iron arch between stone abutments, with a deck on posts."""
    o = []
    wy = y + h * 0.8
    o += _water(x, wy, w, h - h * 0.8, p)
    deck = y + h * 0.3
    aw = w * 0.14
    for ax in (x, x + w - aw):
        o.append(rect(ax, deck + 3, aw, wy - deck - 3, fill="url(#stone)", **_stroke(p, 0.8)))
        for k in range(1, 6):
            o.append(line(ax, deck + 3 + k * (wy - deck) / 6, ax + aw, deck + 3 + k * (wy - deck) / 6, stroke=p.main,
                          stroke_width=0.35))
    xl, xr = x + aw, x + w - aw
    cx = (xl + xr) / 2
    span = xr - xl

    def arch_y(px, rise, base_y):
        t = (px - cx) / (span / 2)
        return base_y - rise * (1 - t * t)

    outer, inner = [], []
    n = 24
    for k in range(n + 1):
        px = xl + span * k / n
        outer.append((px, arch_y(px, h * 0.42, wy - h * 0.05)))
        inner.append((px, arch_y(px, h * 0.34, wy - h * 0.05)))
    o.append(path("M" + " L".join(f"{num(a)},{num(b)}" for a, b in outer) + " L" +
                  " L".join(f"{num(a)},{num(b)}" for a, b in reversed(inner)) + "Z", fill=p.deep, stroke=p.dark,
                  stroke_width=0.6))
    for k in range(n):
        a, b = outer[k], inner[k + 1] if k % 2 == 0 else inner[k]
        o.append(line(a[0], a[1], b[0], b[1], stroke=p.pale, stroke_width=0.5))
    for k in range(1, 12):
        px = xl + span * k / 12
        o.append(line(px, deck + 3, px, arch_y(px, h * 0.42, wy - h * 0.05), stroke=p.dark, stroke_width=0.9))
    o.append(rect(x - 1, deck, w + 2, 4, fill=p.deep, stroke=p.dark, stroke_width=0.6))
    for k in range(40):
        px = x + k * w / 39
        o.append(line(px, deck, px, deck - 5, stroke=p.dark, stroke_width=0.5))
    o.append(line(x, deck - 5, x + w, deck - 5, stroke=p.dark, stroke_width=0.7))
    return o


def bridge_modern(x, y, w, h, p):
    """A cable-stayed bridge: one tall pylon and fans of stays."""
    o = []
    wy = y + h * 0.8
    o += _water(x, wy, w, h - h * 0.8, p)
    deck = y + h * 0.62
    px = x + w * 0.42
    top = y + h * 0.08
    for s in (-1, 1):
        for k in range(1, 10):
            ex = px + s * k * (w * 0.56 if s > 0 else w * 0.4) / 9.3
            o.append(line(px, top + 4 + k * 1.6, ex, deck, stroke=p.dark, stroke_width=0.45))
    o.append(poly([(px - 6, wy), (px - 1.5, top), (px + 1.5, top), (px + 6, wy)], fill=p.light, **_stroke(p, 0.8)))
    o.append(rect(x - 1, deck, w + 2, 5, fill=p.main, stroke=p.dark, stroke_width=0.7))
    for qx in (x + w * 0.12, x + w * 0.78):
        o.append(rect(qx - 2, deck + 5, 4, wy - deck - 5, fill=p.light, **_stroke(p, 0.6)))
    return o


BRIDGES = {5: bridge_classical, 10: bridge_romanesque, 20: bridge_gothic, 50: bridge_renaissance,
           100: bridge_baroque, 200: bridge_iron, 500: bridge_modern}


# ------------------------------------------------------------------- faces

def _big_size(value):
    return {1: 84, 2: 64, 3: 44}[len(str(value))]


# width of "ΕΥΡΩ" in bold DejaVu Sans, in ems, to set "EURO" just before it
_GREEK_EM = 2.96


def front(i):
    value = VALUES[i]
    h = FRONT_HEIGHTS[i]
    p = PALETTES[value]
    body = _background(h, p)
    # the flag of stars, top left
    body.append(rect(14, 12, 66, 44, fill=EU_BLUE))
    body.append(star_circle(47, 34, 14.5, 3.1, fill=EU_GOLD))
    mark, _ = _mark(10, 62, 126, 20, 16, 6.0)
    body += mark
    # small numeral bottom left
    body.append(text(16, h - 16, str(value), 30, weight="bold", fill=p.main, stroke=p.dark, stroke_width=0.6))
    # the window or gateway
    gx, gw = 146, 78
    body += GATES[value](gx, 16, gw, h - 30, p)
    body.append(rect(gx - 6, h - 14, gw + 12, 3, fill=p.dark))
    # right column, kept clear of the frame: the rosette on top, the name
    # beneath it, the value at the bottom, none of them touching another
    right = 334
    rx, ry, rr = 306, 45, 27
    body.append(circle(rx, ry, rr, fill="url(#rosette)", stroke=p.main, stroke_width=0.6))
    for k in range(1, 3):
        body.append(circle(rx, ry, rr - k * 8, fill="none", stroke=p.main, stroke_width=0.4, stroke_opacity=0.6))
    size = 13
    body.append(text(right, ry + rr + 17, "\u0395\u03a5\u03a1\u03a9", size, anchor="end", weight="bold",
                     fill=p.deep))
    body.append(text(right - _GREEK_EM * size - 0.45 * size, ry + rr + 17, "EURO", size, anchor="end",
                     weight="bold", fill=p.dark))
    body += _numeral(right, h - 18, value, _big_size(value), p)
    return document(WIDTH, h, body, _defs(p), title=f"{value} euro, front ({AGES[value]})")


def back(i):
    value = VALUES[i]
    h = BACK_HEIGHTS[i]
    p = PALETTES[value]
    body = _background(h, p)
    # big numeral and name, top left
    body += _numeral(14, 64, value, {1: 70, 2: 64, 3: 50}[len(str(value))], p, anchor="start")
    body.append(text(14, 84, "EURO", 14, weight="bold", fill=p.dark))
    body.append(text(66, 84, "\u0395\u03a5\u03a1\u03a9", 14, weight="bold", fill=p.deep))
    # the circle of stars
    # an engraved rosette between the value and the stars
    for k in range(12):
        a = math.radians(k * 30)
        body.append(circle(172 + 13 * math.cos(a), 42 + 13 * math.sin(a), 13, fill="none", stroke=p.main,
                           stroke_width=0.5, stroke_opacity=0.7))
    body.append(circle(172, 42, 27, fill="none", stroke=p.main, stroke_width=0.7, stroke_opacity=0.8))
    body.append(circle(236, 38, 24, fill=EU_BLUE))
    body.append(star_circle(236, 38, 16.8, 3.3, fill=EU_GOLD))
    # the bridge, lower left
    body += BRIDGES[value](12, h - 98, 166, 84, p)
    # right half: the mark beside the map
    body.append(text(336, 30, str(value), 24, anchor="end", weight="bold", fill=p.main, stroke=p.dark,
                     stroke_width=0.5))
    my = h * 0.5
    mark, _ = _mark(180, my - 24, 104, 17, 13.5, 5.0)
    body += mark
    mx, mw, mh = 290, 46, 57
    body.append(rect(mx - 2, my - 36, mw + 4, mh + 4, rx=4, fill=p.pale, stroke=p.main, stroke_width=0.6))
    body.append(europe.europe(mx, my - 34, mw, mh, fill=p.main, stroke=p.dark, stroke_width=0.4,
                              stroke_linejoin="round"))
    body.append(text(336, h - 16, str(value), 34, anchor="end", weight="bold", fill=p.main, stroke=p.dark,
                     stroke_width=0.6))
    return document(WIDTH, h, body, _defs(p), title=f"{value} euro, back ({AGES[value]})")


def files():
    out = {}
    for i, v in enumerate(VALUES):
        out[f"note_{v}_front.svg"] = front(i)
        out[f"note_{v}_back.svg"] = back(i)
    return out
