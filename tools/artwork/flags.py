"""National flags, drawn from their official construction sheets.

Each flag is built in its own design grid (the grid its law or standard
gives, e.g. 60 x 30 for the Union Flag, 18 x 11 for Finland) and scaled into
the box the caller asks for. Shapes that would reach past the flag's edge
are clipped here, in Python, so the SVG needs no clip paths.
"""

import math

from .svg import circle, ellipse, num, path, poly, rect

# Proportion height / width of each flag.
RATIO = {
    "at": 2 / 3, "be": 13 / 15, "es": 2 / 3, "fi": 11 / 18, "fr": 2 / 3, "de": 3 / 5, "gr": 2 / 3,
    "it": 2 / 3, "ie": 1 / 2, "lu": 3 / 5, "nl": 2 / 3, "pt": 2 / 3, "gb": 1 / 2,
}

# Colours as published for each flag (RGB equivalents of the official shades).
COL = {
    "at_red": "#C8102E", "be_black": "#000000", "be_yellow": "#FDDA24", "be_red": "#EF3340",
    "es_red": "#AA151B", "es_yellow": "#F1BF00", "fi_blue": "#002F6C", "fr_blue": "#002395",
    "fr_red": "#ED2939", "de_black": "#000000", "de_red": "#DD0000", "de_gold": "#FFCE00",
    "gr_blue": "#0D5EAF", "it_green": "#009246", "it_white": "#F4F5F0", "it_red": "#CE2B37",
    "ie_green": "#169B62", "ie_orange": "#FF883E", "lu_red": "#ED2939", "lu_blue": "#00A1DE",
    "nl_red": "#AE1C28", "nl_blue": "#21468B", "pt_green": "#006600", "pt_red": "#FF0000",
    "pt_yellow": "#FFE900", "gb_blue": "#012169", "gb_red": "#C8102E",
}
WHITE = "#FFFFFF"


def clip(points, x0, y0, x1, y1):
    """Sutherland-Hodgman clipping of a polygon to an axis-aligned box."""
    def cut(pts, inside, inter):
        out = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(inter(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(inter(prev, cur))
        return out

    def at_x(xv):
        return lambda a, b: (xv, a[1] + (b[1] - a[1]) * (xv - a[0]) / (b[0] - a[0]))

    def at_y(yv):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (yv - a[1]) / (b[1] - a[1]), yv)

    pts = list(points)
    for inside, inter in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not pts:
            break
        pts = cut(pts, inside, inter)
    return pts


class Grid:
    """Maps a flag's design grid (gw x gh) onto the box (x, y, w, h)."""

    def __init__(self, x, y, w, h, gw, gh):
        self.x, self.y, self.kx, self.ky = x, y, w / gw, h / gh
        self.gw, self.gh = gw, gh

    def p(self, gx, gy):
        return self.x + gx * self.kx, self.y + gy * self.ky

    def rect(self, gx, gy, gw, gh, fill):
        return rect(self.x + gx * self.kx, self.y + gy * self.ky, gw * self.kx, gh * self.ky, fill=fill)

    def poly(self, pts, fill, box=None):
        bx = box or (0, 0, self.gw, self.gh)
        pts = clip(pts, *bx)
        if len(pts) < 3:
            return ""
        return poly([self.p(a, b) for a, b in pts], fill=fill)


def _band(a, b, off0, off1, extend=0.0):
    """The strip between offsets off0 and off1 (perpendicular) of the line a->b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    nx, ny = -uy, ux
    a2 = (a[0] - ux * extend, a[1] - uy * extend)
    b2 = (b[0] + ux * extend, b[1] + uy * extend)
    return [(a2[0] + nx * off0, a2[1] + ny * off0), (b2[0] + nx * off0, b2[1] + ny * off0),
            (b2[0] + nx * off1, b2[1] + ny * off1), (a2[0] + nx * off1, a2[1] + ny * off1)]


def _stripes(x, y, w, h, colours, vertical):
    n = len(colours)
    out = []
    for i, c in enumerate(colours):
        if vertical:
            out.append(rect(x + w * i / n, y, w / n + (0.01 if i < n - 1 else 0), h, fill=c))
        else:
            out.append(rect(x, y + h * i / n, w, h / n + (0.01 if i < n - 1 else 0), fill=c))
    return out


def union_flag(x, y, w, h):
    g = Grid(x, y, w, h, 60, 30)
    red, blue = COL["gb_red"], COL["gb_blue"]
    o = [g.rect(0, 0, 60, 30, blue)]
    # the white saltire, 6 wide
    for a, b in (((0, 0), (60, 30)), ((60, 0), (0, 30))):
        o.append(g.poly(_band(a, b, -3, 3, extend=4), WHITE))
    # the red saltire, 2 wide, counterchanged: in each quarter it runs on
    # one side of the diagonal, turning clockwise around the centre.
    quarters = [
        (((0, 0), (30, 15)), (0, 2), (0, 0, 30, 15)),      # upper hoist: below the diagonal
        (((60, 0), (30, 15)), (0, 2), (30, 0, 60, 15)),    # upper fly: above
        (((60, 30), (30, 15)), (0, 2), (30, 15, 60, 30)),  # lower fly: above
        (((0, 30), (30, 15)), (0, 2), (0, 15, 30, 30)),    # lower hoist: below
    ]
    for (a, b), (o0, o1), box in quarters:
        band = _band(a, b, o0, o1, extend=4)
        o.append(g.poly(band, red, box))
    # the cross of St George, white fimbriation 10 wide, red 6 wide
    o.append(g.rect(25, 0, 10, 30, WHITE))
    o.append(g.rect(0, 10, 60, 10, WHITE))
    o.append(g.rect(27, 0, 6, 30, red))
    o.append(g.rect(0, 12, 60, 6, red))
    return o


def _spain_arms(cx, cy, hh):
    """A simplified royal arms of Spain, hh high, centred on (cx, cy)."""
    k = hh / 100.0
    o = []

    def P(px, py):
        return cx + px * k, cy + py * k

    # pillars of Hercules
    for s in (-1, 1):
        px = s * 34
        o.append(rect(*P(px - 4, -30), 8 * k, 62 * k, fill="#D9D9D9", stroke="#7a7a7a", stroke_width=0.6 * k))
        o.append(rect(*P(px - 6, -34), 12 * k, 5 * k, fill=COL["es_yellow"], stroke="#8a6d00",
                      stroke_width=0.6 * k))
        o.append(rect(*P(px - 6, 31), 12 * k, 5 * k, fill=COL["es_yellow"], stroke="#8a6d00", stroke_width=0.6 * k))
        o.append(rect(*P(px - 8, 8), 16 * k, 5 * k, fill=COL["es_red"]))
    # the shield: Castile, León, Aragón, Navarre, Granada at the point
    sw, sh = 44, 56
    top = -24
    shield = (f"M{num(P(-sw / 2, top)[0])},{num(P(0, top)[1])} L{num(P(sw / 2, 0)[0])},{num(P(0, top)[1])} "
              f"L{num(P(sw / 2, 0)[0])},{num(P(0, top + sh * 0.62)[1])} "
              f"Q{num(P(sw / 2, 0)[0])},{num(P(0, top + sh)[1])} {num(P(0, 0)[0])},{num(P(0, top + sh)[1])} "
              f"Q{num(P(-sw / 2, 0)[0])},{num(P(0, top + sh)[1])} {num(P(-sw / 2, 0)[0])},{num(P(0, top + sh * 0.62)[1])} Z")
    o.append(path(shield, fill=WHITE, stroke="#5a4a00", stroke_width=0.8 * k))
    qh = sh * 0.38
    o.append(rect(*P(-sw / 2, top), sw / 2 * k, qh * k, fill=COL["es_red"]))
    o.append(rect(*P(-sw / 4 - 6, top + 5), 12 * k, 11 * k, fill=COL["es_yellow"]))
    o.append(rect(*P(0, top), sw / 2 * k, qh * k, fill=WHITE))
    o.append(ellipse(*P(sw / 4, top + qh / 2), 6 * k, 7 * k, fill="#7B2E8E"))
    o.append(rect(*P(-sw / 2, top + qh), sw / 2 * k, qh * k, fill=COL["es_yellow"]))
    for i in range(4):
        o.append(rect(*P(-sw / 2 + 2.5 + i * 5.5, top + qh), 2.8 * k, qh * k, fill=COL["es_red"]))
    o.append(rect(*P(0, top + qh), sw / 2 * k, qh * k, fill=COL["es_red"]))
    o.append(path(f"M{num(P(3, 0)[0])},{num(P(0, top + qh + 3)[1])} L{num(P(19, 0)[0])},{num(P(0, top + 2 * qh - 3)[1])} "
                  f"M{num(P(19, 0)[0])},{num(P(0, top + qh + 3)[1])} L{num(P(3, 0)[0])},{num(P(0, top + 2 * qh - 3)[1])}",
                  fill="none", stroke=COL["es_yellow"], stroke_width=1.6 * k))
    o.append(ellipse(*P(0, top + 2 * qh + 5), 4 * k, 4 * k, fill="#3a8a3a"))
    o.append(ellipse(*P(0, -3), 6 * k, 7 * k, fill="#2048a8", stroke=COL["es_red"], stroke_width=1.2 * k))
    # the royal crown
    crown = [P(-22, top - 2), P(22, top - 2), P(25, top - 16), P(12, top - 10), P(0, top - 20),
             P(-12, top - 10), P(-25, top - 16)]
    o.append(poly(crown, fill=COL["es_yellow"], stroke="#8a6d00", stroke_width=0.6 * k))
    o.append(rect(*P(-22, top - 5), 44 * k, 4 * k, fill=COL["es_red"]))
    return o


def _portugal_arms(cx, cy, d):
    """The armillary sphere (diameter d) with the shield of Portugal."""
    r = d / 2
    y = COL["pt_yellow"]
    o = [circle(cx, cy, r, fill="none", stroke=y, stroke_width=r * 0.12)]
    o.append(ellipse(cx, cy, r, r * 0.28, fill="none", stroke=y, stroke_width=r * 0.08))
    o.append(ellipse(cx, cy, r * 0.28, r, fill="none", stroke=y, stroke_width=r * 0.08))
    o.append(path(f"M{num(cx - r * 0.9)},{num(cy - r * 0.45)} L{num(cx + r * 0.9)},{num(cy + r * 0.45)}", fill="none",
                  stroke=y, stroke_width=r * 0.1))
    sw, sh = r * 1.12, r * 1.3
    sx, sy = cx - sw / 2, cy - sh / 2
    o.append(path(f"M{num(sx)},{num(sy)} h{num(sw)} v{num(sh * 0.62)} Q{num(sx + sw)},{num(sy + sh)} "
                  f"{num(cx)},{num(sy + sh)} Q{num(sx)},{num(sy + sh)} {num(sx)},{num(sy + sh * 0.62)} Z",
                  fill=COL["pt_red"], stroke="#000000", stroke_width=r * 0.02))
    b = sw * 0.16
    iw, ih = sw - 2 * b, sh - 2 * b
    ix, iy = sx + b, sy + b
    o.append(path(f"M{num(ix)},{num(iy)} h{num(iw)} v{num(ih * 0.6)} Q{num(ix + iw)},{num(iy + ih)} "
                  f"{num(cx)},{num(iy + ih)} Q{num(ix)},{num(iy + ih)} {num(ix)},{num(iy + ih * 0.6)} Z", fill=WHITE))
    for px, py in ((0, -0.3), (-0.3, 0), (0, 0), (0.3, 0), (0, 0.3)):
        qx, qy = cx + px * iw, cy + py * ih - ih * 0.02
        o.append(rect(qx - iw * 0.09, qy - ih * 0.1, iw * 0.18, ih * 0.18, fill="#003399"))
    for px, py in ((-0.42, -0.4), (0, -0.44), (0.42, -0.4), (-0.44, 0.05), (0.44, 0.05), (-0.3, 0.4), (0.3, 0.4)):
        o.append(rect(cx + px * sw - b * 0.3, cy + py * sh - b * 0.3, b * 0.6, b * 0.6, fill=y))
    return o


def flag(code, x, y, w, h, outline=None):
    """The flag `code` drawn into (x, y, w, h); the box should have its proportions."""
    if code == "at":
        o = _stripes(x, y, w, h, [COL["at_red"], WHITE, COL["at_red"]], False)
    elif code == "be":
        o = _stripes(x, y, w, h, [COL["be_black"], COL["be_yellow"], COL["be_red"]], True)
    elif code == "es":
        o = [rect(x, y, w, h, fill=COL["es_red"]), rect(x, y + h / 4, w, h / 2, fill=COL["es_yellow"])]
        if h >= 12:
            o += _spain_arms(x + h / 2, y + h / 2, h * 0.4)
    elif code == "fi":
        g = Grid(x, y, w, h, 18, 11)
        o = [g.rect(0, 0, 18, 11, WHITE), g.rect(5, 0, 3, 11, COL["fi_blue"]), g.rect(0, 4, 18, 3, COL["fi_blue"])]
    elif code == "fr":
        o = _stripes(x, y, w, h, [COL["fr_blue"], WHITE, COL["fr_red"]], True)
    elif code == "de":
        o = _stripes(x, y, w, h, [COL["de_black"], COL["de_red"], COL["de_gold"]], False)
    elif code == "gr":
        g = Grid(x, y, w, h, 27, 18)
        o = [g.rect(0, 0, 27, 18, COL["gr_blue"])]
        for i in range(1, 9, 2):
            o.append(g.rect(0, i * 2, 27, 2, WHITE))
        o.append(g.rect(0, 0, 10, 10, COL["gr_blue"]))
        o.append(g.rect(4, 0, 2, 10, WHITE))
        o.append(g.rect(0, 4, 10, 2, WHITE))
    elif code == "it":
        o = _stripes(x, y, w, h, [COL["it_green"], COL["it_white"], COL["it_red"]], True)
    elif code == "ie":
        o = _stripes(x, y, w, h, [COL["ie_green"], WHITE, COL["ie_orange"]], True)
    elif code == "lu":
        o = _stripes(x, y, w, h, [COL["lu_red"], WHITE, COL["lu_blue"]], False)
    elif code == "nl":
        o = _stripes(x, y, w, h, [COL["nl_red"], WHITE, COL["nl_blue"]], False)
    elif code == "pt":
        o = [rect(x, y, w * 2 / 5, h, fill=COL["pt_green"]), rect(x + w * 2 / 5, y, w * 3 / 5, h, fill=COL["pt_red"])]
        o += _portugal_arms(x + w * 2 / 5, y + h / 2, h / 2)
    elif code == "gb":
        o = union_flag(x, y, w, h)
    else:
        raise ValueError(code)
    if outline:
        o.append(rect(x, y, w, h, fill="none", stroke=outline, stroke_width=max(0.3, h * 0.03)))
    return [e for e in o if e]


def fitted(code, x, y, w, h, outline=None):
    """The flag in its own proportions, as large as fits (x, y, w, h), centred."""
    r = RATIO[code]
    fw, fh = (w, w * r) if w * r <= h else (h / r, h)
    return flag(code, x + (w - fw) / 2, y + (h - fh) / 2, fw, fh, outline)
